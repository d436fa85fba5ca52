#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose members can be listed, logged and parsed by
/// name. A member's value, where one is given, is a plain decimal number.
#define NAMED_ENUM(Name, ...)                               \
    enum class Name { __VA_ARGS__ };                        \
    inline const ::vusk::EnumNames& NamesOf(Name) {         \
        static const ::vusk::EnumNames names(#__VA_ARGS__); \
        return names;                                       \
    }                                                       \
    static_assert(true)

namespace vusk {

/// The members of one enumeration, read from the text of its declaration.
class EnumNames {
public:
    struct Member {
        std::string name;
        int value = 0;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Member>& Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOf(value); };

/// The member's name; the number for a value that is no member.
template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

/// The member of that name, in any letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// All members in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : NamesOf(E{}).Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace vusk

template <vusk::NamedEnum E>
struct fmt::formatter<E> : formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return formatter<std::string_view>::format(vusk::EnumName(value), context);
    }
};
