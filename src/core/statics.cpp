#include "core/statics.h"

#include <vector>

namespace {

// Never destroyed: other static objects may still use their Statics while the process exits.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

}  // namespace

void detail::RegisterStatic(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}
