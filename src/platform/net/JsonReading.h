#pragma once

#include <cstddef>

#include "platform/net/Json.h"

namespace vusk {

/// What reading one document took.
struct JsonReadingCost {
    /// The most memory that the document and its reading held at once, in bytes.
    std::size_t peakBytes = 0;
    /// How often a key was compared with another, to find those given twice.
    std::size_t keyComparisons = 0;
};

/// Why `ParseJson` refuses a document that would take more memory than it may.
inline constexpr const char* JsonTooLarge = "the document would take more memory than it may";

/// Like `ParseJson(text)`, which reads in time and memory in proportion to the text, but also
/// refuses a document that would take more than `mostBytes` of memory, before it takes them. Of a
/// key given twice in an object, the first place counts and the last value.
Result<Json> ParseJson(std::string_view text, std::size_t mostBytes,
                       JsonReadingCost* cost = nullptr);

}  // namespace vusk
