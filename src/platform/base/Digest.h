#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and encodings. Bytes travel in `std::string`s.
namespace vusk::Digest {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Unguessable bytes from the system, for tokens and secrets; no seed repeats them.
std::string SecureRandomBytes(int count);

}  // namespace vusk::Digest
