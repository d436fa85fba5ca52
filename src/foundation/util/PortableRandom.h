#pragma once

#include <cstdint>

namespace vusk {

/// Marsaglia's xorshift128: a seed gives the same draws on every device, so that all players get
/// the same login bonus on the same day.
class PortableRandom {
public:
    /// Seeded by the milliseconds that the device has been running.
    PortableRandom();
    explicit PortableRandom(int seed) : x(static_cast<std::uint32_t>(seed)) {}

    void Reinitialise(int seed) { *this = PortableRandom(seed); }
    /// From 0 to 2147483646.
    int Next();

private:
    static constexpr std::uint32_t Y = 842502087;
    static constexpr std::uint32_t Z = 3579807591;
    static constexpr std::uint32_t W = 273326509;

    std::uint32_t x = 0;
    std::uint32_t y = Y;
    std::uint32_t z = Z;
    std::uint32_t w = W;
};

}  // namespace vusk
