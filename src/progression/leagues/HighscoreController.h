#pragma once

#include <cstdint>

namespace vusk {

/// Submits the coins that a player earns to the leagues.
/// Placeholder: it submits nothing yet.
class HighscoreController {
public:
    void RankPlayer() {}
    /// Coins collected since the last ranking.
    std::int64_t UncommittedScore() const { return uncommittedScore; }
    void SetUncommittedScore(std::int64_t value) { uncommittedScore = value; }

private:
    std::int64_t uncommittedScore = 0;
};

}  // namespace vusk
