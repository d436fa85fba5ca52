#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"
#include "services/rating/RateAppCondition.h"

namespace vusk {

class CoroutineRunner;
class GameController;
class InAppReview;
class ITracking;
class PopupHelper;

/// Asks for a rating right after something good has happened, but only an established player, on a
/// quiet screen, and not too often.
class RateAppControllerSimple {
public:
    void Trigger(RateAppCondition condition);

    bool HasEnoughDepots() const;
    bool IsEnoughTimeSinceLastRate() const;
    bool IsValidForRating() const { return HasEnoughDepots() && IsEnoughTimeSinceLastRate(); }

    /// Whether the developer's displays of the rating checks are on; the cheat panel flips it.
    bool IsDebugGUIEnabled() const { return isDebugGUIEnabled; }
    void SetIsDebugGUIEnabled(bool enabled) { isDebugGUIEnabled = enabled; }

private:
    Routine AskWhenQuiet(RateAppCondition condition);
    Routine RateAndroidCoroutine();

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<InAppReview> review;
    Inject<ITracking> tracking;
    Inject<PopupHelper> popupHelper;

    bool isDebugGUIEnabled = false;
};

}  // namespace vusk
