#pragma once

#include "server/geodata/data/Noise.h"

namespace vusk::server {

/// A seeded source of chance. Unlike the standard distributions it rolls the same with every
/// library.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(Scramble(seed)) {}

    double Between(double low, double high) { return low + (high - low) * UnitNoise(state++); }
    bool Chance(double probability) { return Between(0, 1) < probability; }

private:
    uint64_t state;
};

}  // namespace vusk::server
