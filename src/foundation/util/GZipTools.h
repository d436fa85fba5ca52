#pragma once

#include <string>
#include <string_view>

#include "platform/base/Gzip.h"

namespace vusk::GZipTools {

/// The inflated bytes of a complete gzip stream.
inline Result<std::string> Decompress(std::string_view data) {
    return Gzip::Inflate(data);
}

}  // namespace vusk::GZipTools
