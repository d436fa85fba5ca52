#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk::Gzip {

/// The bytes of a complete gzip stream. It fails once they grow well past `mostBytes`.
Result<std::string> Inflate(std::string_view data,
                            std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

}  // namespace vusk::Gzip
