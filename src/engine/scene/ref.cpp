/*
 * Ends each use of a false Ref; `where` spells out its type.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>

void detail::ThrowBadRef(bool wasSet, const char* where) {
    if (wasSet) throw Gone();
    throw std::logic_error(std::string("a reference was never set: ") + where);
}
