#pragma once

#include <cstdint>

namespace vusk {

/// Marsaglia's xorshift128: the same seed gives the same numbers on every device and on the
/// backend.
class PortableRandom {
public:
    /// Seeded by the milliseconds that the game has been running.
    PortableRandom();
    explicit PortableRandom(int seed) { Reinitialise(seed); }

    void Reinitialise(int seed);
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
