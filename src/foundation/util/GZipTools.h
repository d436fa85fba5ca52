#pragma once

#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk::GZipTools {

/// The inflated bytes of a complete gzip stream.
Result<std::string> Decompress(std::string_view data);

}  // namespace vusk::GZipTools
