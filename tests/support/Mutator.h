#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/net/Json.h"

namespace vusk::test {

/// Damages texts the way a disk, a network or a hostile peer would, the same way for the same seed.
/// Each call makes one damage and says which in `Last`, so that a failing case can be told.
class Mutator {
public:
    /// The seed of the mutation tests; VUSK_MUTATION_SEED gives another, to look further.
    static std::uint64_t SuiteSeed();

    /// The damage of case `index` under `seed`. Each pair draws from a stream of its own, so that
    /// another seed damages every case anew, not as the neighbouring case of this one.
    Mutator(std::uint64_t seed, std::uint64_t index);

    /// A flipped bit, a cut, a stretch dropped or repeated, stray bytes, or nothing left at all.
    std::string Bytes(std::string_view text);
    /// A member or element of the wrong type, missing or extra, a huge number, deep nesting or an
    /// empty value, each somewhere in the document. Text that is no JSON object or list is damaged
    /// as bytes.
    std::string Document(std::string_view text);
    /// One of the two, mostly the second.
    std::string Any(std::string_view text);

    /// What the latest call did.
    const std::string& Last() const { return last; }

    /// A whole number below `count`.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : random() % count; }

private:
    std::string DamageValue(Json& document);

    std::mt19937_64 random;
    std::string last;
};

}  // namespace vusk::test
