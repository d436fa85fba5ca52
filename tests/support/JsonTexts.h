#pragma once

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>

namespace vusk::test {

/// A JSON list of `element`s, about `size` bytes long.
inline std::string ListOf(std::string_view element, std::size_t size) {
    std::string text = "[";
    while (text.size() < size) text.append(element).push_back(',');
    text.back() = ']';
    return text;
}

/// A JSON object whose members, "k0" on, hold `value`, about `size` bytes long.
inline std::string ObjectOf(std::string_view value, std::size_t size) {
    std::string text = "{";
    for (int key = 0; text.size() < size; ++key)
        fmt::format_to(std::back_inserter(text), R"("k{}":{},)", key, value);
    text.back() = '}';
    return text;
}

}  // namespace vusk::test
