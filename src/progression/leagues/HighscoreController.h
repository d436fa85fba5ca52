#pragma once

namespace vusk {

/// Submits the coins that a player earns to the leagues.
/// Placeholder: it submits nothing yet.
class HighscoreController {
public:
    void RankPlayer() {}
};

}  // namespace vusk
