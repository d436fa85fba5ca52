#pragma once

#include <string>
#include <string_view>

namespace vusk::UUIDGenerator {

/// A stable identifier in UUID form for any text: its MD5 digest, read as a little-endian GUID.
std::string Generate(std::string_view id);

}  // namespace vusk::UUIDGenerator
