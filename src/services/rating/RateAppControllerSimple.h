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

private:
    Routine AskWhenQuiet(RateAppCondition condition);
    Routine RateAndroidCoroutine();

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<InAppReview> review;
    Inject<ITracking> tracking;
    Inject<PopupHelper> popupHelper;
};

}  // namespace vusk
