#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vusk::server {

/// Where a simulated rival lives and what she calls herself.
struct RivalHome {
    std::string firstName;
    /// Lower case, as a flag is looked up.
    std::string twoLetterCode;
    /// Empty for a country of which no town is known here.
    std::string town;
};

/// A home in the part of the world that a league ranks: its area is a continent, a country's
/// English name or "Global". Each choice takes its part of `seed`, so that the same seed gives the
/// same home.
RivalHome FindRivalHome(std::string_view area, std::uint64_t& seed);

}  // namespace vusk::server
