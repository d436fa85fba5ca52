#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The moment at which the player is asked to rate the app.
NAMED_ENUM(RateAppCondition, DailyLogin7, WeeklyLeagueReward, PurchaseAvatarItem,
           ClaimRewardNoRewardLeft, ClaimAchievementNotHomeScreen, MadePurchase,
           AllAvailableOpsBeingSolved, NoEmergenciesAvailable, AllUnitsBusy, NoFittingCombi,
           NotPromptedIn14Days, PatchNotesClosed, ICTPopupClosed, GiftPopupClosed,
           AdRewardReceived);

}  // namespace vusk
