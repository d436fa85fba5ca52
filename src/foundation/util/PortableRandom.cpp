/*
 * Draws numbers by shifting and mixing four words of state, so a result depends on the seed and on
 * how many draws came before.
 */
#include "foundation/util/PortableRandom.h"

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"

namespace vusk {

PortableRandom::PortableRandom()
    : x(static_cast<std::uint32_t>(Engine::Current().DeviceClock().Monotonic().ticks /
                                   (TimeSpan::TicksPerSecond / 1000))) {}

int PortableRandom::Next() {
    constexpr std::uint32_t Low31Bits = 0x7FFF'FFFF;
    // A draw whose low 31 bits are all set is thrown away, so one call may advance the state more
    // than once.
    do {
        const std::uint32_t t = x ^ (x << 11U);
        x = y;
        y = z;
        z = w;
        w ^= (w >> 19U) ^ t ^ (t >> 8U);
    } while ((w & Low31Bits) == Low31Bits);
    return static_cast<int>(w & Low31Bits);
}

}  // namespace vusk
