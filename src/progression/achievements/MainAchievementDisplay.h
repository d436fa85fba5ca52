#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

struct Achievement;
struct PendingAchievementReward;

/// The banner of an achievement that has just been reached. It is hidden between two.
/// Placeholder: it shows and grants nothing, so what is pending stays pending.
class MainAchievementDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const Achievement& /*achievement*/, std::function<void()> /*onDismiss*/) {}
    void Show(const Achievement& /*achievement*/, const PendingAchievementReward& /*reward*/,
              std::function<void()> /*onDismiss*/) {}
    bool IsShowing() const { return IsActive(); }
};

}  // namespace vusk
