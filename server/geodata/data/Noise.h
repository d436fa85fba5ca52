#pragma once

#include <cstdint>

namespace vusk::server {

/// Scrambles a number, for variety that is the same on every run and every machine.
constexpr uint64_t Scramble(uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

/// A number in [0, 1) that depends only on the key.
constexpr double UnitNoise(uint64_t key) {
    return static_cast<double>(Scramble(key) >> 11) * 0x1p-53;
}

}  // namespace vusk::server
