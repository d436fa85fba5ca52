/*
 * Turns the running engine's random bits into numbers and GUIDs. Each draw advances one sequence
 * shared by the game, so the order of calls decides the results. An empty int range draws nothing.
 */
#include "platform/engine/Random.h"

#include <fmt/core.h>

#include "platform/engine/Engine.h"

namespace vusk::Random {
namespace {

std::uint64_t NextBits() {
    return Engine::Current().NextRandomBits();
}

double NextFraction() {
    constexpr std::uint64_t Largest = (1ULL << 53U) - 1;  // All that a double holds exactly.
    // Dividing by the largest value itself lets the result reach 1, when all 53 bits are set.
    return static_cast<double>(NextBits() & Largest) / static_cast<double>(Largest);
}

}  // namespace

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the difference may not fit an int: from -2147483648 to 2147483647 it
    // is 4294967295.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Range(float min, float max) {
    return static_cast<float>(Range(double{min}, double{max}));
}

double Range(double min, double max) {
    return min + (max - min) * NextFraction();
}

float Value() {
    return static_cast<float>(NextFraction());
}

std::string NewGuid() {
    const std::uint64_t high = NextBits();
    const std::uint64_t low = NextBits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, (high >> 16U) & 0xFFFFU,
                       high & 0xFFFU, 0x8000U | (low >> 50U), low & 0xFFFF'FFFF'FFFFU);
}

}  // namespace vusk::Random
