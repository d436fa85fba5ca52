#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

/// The leaderboard screen.
/// Placeholder: an empty page.
class HighscoreView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnFriendsChanged() {}
    Event<> OnUpdateLeagueRankingUI;
};

}  // namespace vusk
