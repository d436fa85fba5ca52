#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// The player's league and rank of the day.
/// Placeholder: it shows nothing.
class HighscoreBadge : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUILeagueRanking() {}
};

}  // namespace vusk
