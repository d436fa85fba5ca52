#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "tests/support/Mutator.h"

namespace vusk::test {
namespace {

// A sweep runs the damage tests under many seeds, and each seed must damage every case anew. Had
// a case drawn from the sum of the seed and its number, case i + 1 under seed S would be case i
// under seed S + 1, and sixteen seeds would try little more than one seed's cases.
TEST(MutatorTest, EachSeedAndCaseDrawsAStreamOfItsOwn) {
    constexpr std::uint64_t Seeds = 16;
    constexpr std::uint64_t Cases = 300;
    const auto stream = [](std::uint64_t seed, std::uint64_t index) {
        Mutator mutator(seed, index);
        std::array<std::size_t, 4> draws{};
        for (std::size_t& draw : draws)
            draw = mutator.Below(std::numeric_limits<std::size_t>::max());
        return draws;
    };
    std::set<std::array<std::size_t, 4>> streams;
    for (std::uint64_t seed = 1; seed <= Seeds; ++seed)
        for (std::uint64_t index = 0; index < Cases; ++index) streams.insert(stream(seed, index));
    EXPECT_EQ(streams.size(), Seeds * Cases);
    // Also where the halves of the two numbers trade places.
    EXPECT_NE(stream(1ULL << 32U, 0), stream(1, 0));
    EXPECT_NE(stream(0, 1ULL << 32U), stream(0, 1));
}

TEST(MutatorTest, TheSameSeedAndCaseDamageTheSame) {
    constexpr std::string_view Document = R"({"a":[1,2,{"b":"text","c":null}],"d":{"e":3.5}})";
    for (std::uint64_t index = 0; index < 50; ++index) {
        Mutator first(7, index);
        Mutator second(7, index);
        EXPECT_EQ(first.Any(Document), second.Any(Document)) << index;
        EXPECT_EQ(first.Last(), second.Last());
    }
}

}  // namespace
}  // namespace vusk::test
