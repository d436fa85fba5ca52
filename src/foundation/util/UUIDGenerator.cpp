/*
 * Formats the 16 bytes of an MD5 digest as a UUID, so equal texts get equal ids.
 */
#include "foundation/util/UUIDGenerator.h"

#include <fmt/core.h>

#include "platform/base/Digest.h"

namespace vusk::UUIDGenerator {

std::string Generate(std::string_view id) {
    const std::string digest = Digest::Md5(id);
    // Little-endian fields print their last byte first: bytes 01 02 03 04 give "04030201". The
    // final two groups keep their order.
    const auto reversed = [&digest](std::size_t first, std::size_t count) {
        const std::string bytes = digest.substr(first, count);
        return Digest::ToHex(std::string(bytes.rbegin(), bytes.rend()));
    };
    return fmt::format("{}-{}-{}-{}-{}", reversed(0, 4), reversed(4, 2), reversed(6, 2),
                       Digest::ToHex(digest.substr(8, 2)), Digest::ToHex(digest.substr(10)));
}

}  // namespace vusk::UUIDGenerator
