#include "foundation/util/PortableRandom.h"

#include "platform/base/Math.h"
#include "platform/engine/Time.h"

namespace vusk {

PortableRandom::PortableRandom()
    : PortableRandom(static_cast<int>(Math::Truncate<std::int64_t>(Time::Real() * 1000))) {}

void PortableRandom::Reinitialise(int seed) {
    x = static_cast<std::uint32_t>(seed);
    y = Y;
    z = Z;
    w = W;
}

int PortableRandom::Next() {
    constexpr std::uint32_t Low31Bits = 0x7FFFFFFF;
    do {
        const std::uint32_t t = x ^ (x << 11U);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19U) ^ t ^ (t >> 8U);
    } while ((w & Low31Bits) == Low31Bits);
    return static_cast<int>(w & Low31Bits);
}

}  // namespace vusk
