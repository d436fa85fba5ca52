/*
 * Builds a table of names and values from an enumeration's source text and looks it up in both
 * directions. The constructor must number members as the language does, or names would attach to
 * the wrong values.
 */
#include "platform/base/NamedEnum.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vusk {

EnumNames::EnumNames(std::string_view declaration) {
    int next = 0;
    for (const std::string& entry : Text::Split(declaration, ',')) {
        if (Text::IsBlank(entry)) continue;
        const auto sides = Text::Split(entry, '=');
        if (sides.size() > 1) {
            const auto value = Text::ParseInt(sides[1]);
            if (!value) Log::Fatal("A named enumeration needs decimal values: " + entry);
            // Later members count on from here: "A, B = 5, C" gives 0, 5 and 6.
            next = *value;
        }
        members.push_back({std::string(Text::Trim(sides[0])), next++});
    }
}

std::string EnumNames::NameOf(int value) const {
    for (const Member& member : members)
        if (member.value == value) return member.name;
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const Member& member : members)
        if (member.name == name) return member.value;
    // Exact matches went first, so names differing only in case stay distinct.
    for (const Member& member : members)
        if (Text::EqualsIgnoreCase(member.name, name)) return member.value;
    return std::nullopt;
}

}  // namespace vusk
