#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk::Gzip {

/// The reason of `Inflate` for a stream that grows well past `mostBytes`.
inline constexpr const char* TooLarge = "The gzip stream is too large.";

/// The bytes of a complete gzip stream. It fails once they grow well past `mostBytes`.
Result<std::string> Inflate(std::string_view data,
                            std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

/// The bytes as one gzip stream, at zlib's default level. For less than 4 GB.
std::string Deflate(std::string_view data);

}  // namespace vusk::Gzip
