/*
 * Keeps one row per slot for a single category and fills the rows from the controller's
 * challenges. OnTabMenuAwake creates them once and subscribes; after that, loading changes, a
 * loaded save game and entering the page lead to UpdateUI, which refills the rows by slot and then
 * changes only their order on screen.
 */
#include "progression/mastery/MasteryContentChallenges.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "progression/mastery/ChallengesTimeLeftDisplay.h"
#include "progression/mastery/MasteryChallengeItem.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryDTOs.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

void MasteryContentChallenges::OnTabMenuAwake() {
    goLoading->setVisible(false);
    for (int slot = 0; slot < MasteryChallengesDTO::SlotCount; ++slot)
        if (auto* item = Stage::Create<MasteryChallengeItem>(*itemTemplate, *layoutGroup))
            challengeItems.push_back(item);

    saveGameManager->OnSaveGameLoaded.Subscribe(this, &MasteryContentChallenges::UpdateUI);
    gameController->OnSaveGameAndAllScenesLoaded.Subscribe(
        this, [this] { challengeItems.front()->EnableTutorialSnapTarget(); });
    FollowController();
}

void MasteryContentChallenges::FollowController() {
    MasteryController& mastery = *masteryController;
    // One pass subscribes to the events that begin a change, the other to those that end it, so
    // both ends of each pair drive the same flag.
    for (const bool begins : {true, false}) {
        (begins ? mastery.OnBeforeNewChallengeRotation : mastery.OnAfterNewChallengeRotation)
            .Subscribe(
                this, [this, begins](MasteryCategory category) { SetIsLoading(category, begins); });
        (begins ? mastery.OnBeforeChangeChallenge : mastery.OnAfterChangeChallenge)
            .Subscribe(this, [this, begins](MasteryCategory category, int /*slot*/) {
                SetIsLoading(category, begins);
            });
        (begins ? mastery.OnBeforeClaimReward : mastery.OnAfterClaimReward)
            .Subscribe(this, [this, begins](const ChallengeRef& challenge) {
                SetIsLoading(masteryController->GetCategory(challenge), begins);
            });
    }
}

void MasteryContentChallenges::SetIsLoading(MasteryCategory category, bool value) {
    // The events carry either category, so a daily page has to drop the weekly ones.
    if (category != Category()) return;
    isLoading = value;
    UpdateUI();
}

void MasteryContentChallenges::UpdateUI() {
    goLoading->setVisible(isLoading);
    // A hidden page is drawn when it is entered.
    if (!IsActive() || !masteryController->GetPlayerMasterySet()) return;
    timeLeftDisplay->SetRotationResetTimeUtc(masteryController->GetResetTimeUtc(Category()));

    const Challenges& challenges = masteryController->GetChallenges(Category());
    if (challenges.size() != challengeItems.size()) {
        // Blank rows are shown rather than stale ones: with three rows and two stored challenges,
        // all three are emptied.
        for (MasteryChallengeItem* item : challengeItems) item->SetPlayerChallenge({});
        Log::Warning(
            "challengesCount != playerChallenges.Count. Should only happen during early "
            "development or when upgrading the savegame.");
        return;
    }
    for (std::size_t slot = 0; slot < challenges.size(); ++slot)
        challengeItems[slot]->SetPlayerChallenge(challenges[slot]);

    // Sorted as a copy, because the member must stay in slot order for the next fill. Equal ranks
    // keep their slot order; ranks 2, 3 and 1 in slots 0, 1 and 2 show the slots as 2, 0, 1.
    auto sorted = challengeItems;
    std::ranges::stable_sort(sorted, {}, &MasteryChallengeItem::GetSortOrder);
    for (std::size_t i = 1; i < sorted.size(); ++i) sorted[i]->stackAfter(sorted[i - 1]);
}

}  // namespace vusk

#include "moc_MasteryContentChallenges.cpp"
