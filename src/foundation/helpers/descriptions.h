// Words for developers.
#pragma once

#include <string>

#include "core/log.h"
#include "engine/scene/node.h"

// An enum is described by a function beside it:
//
//     constexpr auto MembersOf(Rank) { return std::to_array<EnumMember<Rank>>({{Rank::Gold, "Gold", "First place"}}); }
template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name, description;
};

namespace EnumExtensions {

// The member's description, or else its name; the number of a value that is no member.
template <class Enum>
std::string GetDescription(Enum value) {
    for (const EnumMember<Enum>& member : MembersOf(value)) {
        if (member.value == value) return std::string(member.description.empty() ? member.name : member.description);
    }
    return ToText(value);
}

}  // namespace EnumExtensions

// Marks in the log the use of a feature that is not finished.
struct ToDo {
    static void Log(std::string_view message, const Ref<Node>& context = {}) {
        ::Log::Info("<color=#bbff66>Unfinished</color> : {0}{1}", message, context ? " (" + context->Path() + ")" : "");
    }
};
