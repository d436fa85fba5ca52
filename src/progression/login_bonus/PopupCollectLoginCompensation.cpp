#include "progression/login_bonus/PopupCollectLoginCompensation.h"

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "state/SaveGame.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/currency/CostDisplay.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupCollectLoginCompensation::Awake() {
    buttonCollect->AddOnClickListener(this, &PopupCollectLoginCompensation::Collect);
}

void PopupCollectLoginCompensation::SetRewardCurrency(CurrencyType value) {
    rewardCurrency = value;
    rewardDisplay->SetCurrency(value);
    rewardDisplay->SetAmount(1);
}

void PopupCollectLoginCompensation::Collect() {
    if (isCollected) return;
    isCollected = true;
    // Only now is the former progress spent, so that a game ended before this keeps its ticket;
    // the claim goes once a save holds both.
    if (const auto& saveGame = gameController->GetSaveGame()) saveGame->nextLoginDayBase0 = 0;
    rewardsController->CollectDailyLoginCompensation(rewardCurrency);
    animationCanvas->Currency({{rewardCurrency, 1}},
                              animationCanvas->GetAnchoredPosition(*rewardDisplay), false);
    Hide();
}

}  // namespace vusk

#include "moc_PopupCollectLoginCompensation.cpp"
