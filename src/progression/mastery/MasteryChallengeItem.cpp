/*
 * Draws one challenge and turns taps on its buttons into calls to the mastery controller.
 * SetPlayerChallenge stores the challenge and redraws the whole row; later redraws come from the
 * controller's events about progress and finished claims, filtered to the row's own challenge.
 * Whether a reroll is locked is polled in the fixed update instead. The row does not change the
 * challenge itself: a claim or a reroll goes to the controller, and the row is redrawn when the
 * outcome is reported.
 */
#include "progression/mastery/MasteryChallengeItem.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/toolkit/Fingers.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryTask.h"
#include "progression/mastery/ProgressWithTextDisplay.h"
#include "tutorial/TutorialTasks.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr double MetersPerKilometer = 1000;
constexpr double MilesPerKilometer = 0.6213712;

}  // namespace

void MasteryChallengeItem::Awake() {
    tutorialSnapTarget->setVisible(false);
    goOverlayConfirmReroll->setVisible(false);
    // Stays hidden until UpdateUI has a challenge with a task row to show.
    goContent->setVisible(false);
}

void MasteryChallengeItem::Start() {
    const auto redrawOwn = [this](const ChallengeRef& challenge) {
        if (challenge == playerChallenge) UpdateUI();
    };
    masteryController->OnChallengeProgressChanged.Subscribe(this, redrawOwn);
    masteryController->OnAfterClaimReward.Subscribe(this, redrawOwn);
    buttonClaim->AddOnClickListener(this, &MasteryChallengeItem::OnButtonClaimReward);
    buttonReroll->AddOnClickListener(this, &MasteryChallengeItem::OnButtonReroll);
    buttonConfirmReroll->AddOnClickListener(this, &MasteryChallengeItem::OnButtonConfirmReroll);
    fingers->OnFingerUp.Subscribe(this, [this] { goOverlayConfirmReroll->setVisible(false); });
}

void MasteryChallengeItem::FixedUpdate() {
    if (playerChallenge && gameController->IsPlaySessionValid())
        buttonReroll->SetButtonInteractable(!masteryController->IsRerollLocked(playerChallenge));
}

void MasteryChallengeItem::SetPlayerChallenge(ChallengeRef value) {
    playerChallenge = std::move(value);
    UpdateUI();
}

// Ranks 1 for claimable, 2 for unfinished or empty, 3 for claimed. Completion is tested first, so
// a challenge marked as claimed but not completed still ranks 2.
int MasteryChallengeItem::GetSortOrder() const {
    if (!playerChallenge || !masteryController->IsCompleted(*playerChallenge)) return 2;
    return playerChallenge->isClaimed ? 3 : 1;
}

void MasteryChallengeItem::UpdateUI() {
    if (!playerChallenge) Log::Warning("PlayerChallenge == null");
    const MasteryTasksData* row = playerChallenge ? playerChallenge->Data() : nullptr;
    // Without a row the method ends here, and the hidden widgets below keep the values of the
    // challenge before.
    goContent->setVisible(row != nullptr);
    if (!row) return;

    const PlayerChallenge& challenge = *playerChallenge;
    const bool isCompleted = masteryController->IsCompleted(challenge);
    if (!isCompleted && challenge.isClaimed)
        Log::Error(
            "IsCompleted == false && IsClaimed == true. Should only happen during internal "
            "testing");
    ShowDescriptionAndProgress(*row);

    const MasteryTaskSprites& sprites = gameConfig->masteryTaskSprites;
    // This one task is pictured by its unit; the others look up their sprite by building type.
    imageIcon->SetSprite(row->masterytask == MasteryTask::ResolveXOpsWithUnitY
                             ? sprites.FindSprite(row->masterytask, challenge.unitName)
                             : sprites.FindSprite(row->masterytask, challenge.FindBuildingType()));
    textRewardCP->SetText(std::to_string(row->rewardcptotal));
    buttonClaim->SetActive(isCompleted && !challenge.isClaimed);
    goClaimShine->setVisible(!masteryController->IsTutorialUnfinished());
    goIsCompleted->setVisible(isCompleted && challenge.isClaimed);

    // At a cost of 0 the emerald icon is hidden, and OnButtonReroll rerolls without asking for
    // confirmation.
    const std::int64_t rerollCost = masteryController->GetNextRerollEMCost(challenge);
    // Completion decides here whether the button is there at all; FixedUpdate decides only whether
    // it reacts.
    buttonReroll->SetActive(!isCompleted);
    goRerollEmeraldIcon->setVisible(rerollCost > 0);
    buttonConfirmReroll->SetCost(rerollCost);
}

void MasteryChallengeItem::ShowDescriptionAndProgress(const MasteryTasksData& row) {
    int value = playerChallenge->value;
    int target = masteryController->GetRepititionsCount(*playerChallenge);
    std::string unit;
    if (playerChallenge->IsDistanceTask()) {
        const bool isMetric = gameController->IsMetricDisplayUnits();
        const double perKilometer = isMetric ? 1 : MilesPerKilometer;
        // Compared in metres, before rounding blurs the two numbers. A target of 25,000 m is 15.53
        // miles and rounds to 16, while a value of 25,000 m is floored to 15; this flag lets the
        // value be lifted to 16.
        const bool isReached = value >= target;
        value = Math::FloorToInt(value / MetersPerKilometer * perKilometer);
        target = Math::RoundToInt(target / MetersPerKilometer * perKilometer);
        // In miles the two roundings would leave a finished challenge one short.
        if (isReached) value = std::max(value, target);
        unit = " " + gameConfig->GetDistanceString(isMetric);
    }
    const std::string term = fmt::format("Mastery/{}.Description", row.masterytask);
    // A target that is 0, or that rounds to 0 in the shown unit, leaves the text empty instead of
    // printing a zero.
    const std::string targetText = target > 0 ? std::to_string(target) + unit : "";
    // A distance passes 0 as its count, since its number is followed by a unit; other tasks pass
    // the target itself.
    textDescription->SetTerm(
        VuskExtensions::CountedTerm(term, unit.empty() ? target : 0),
        {{"TARGET_VALUE", targetText}, {"SECONDARY_VALUE", GetSecondaryValue(row)}});
    progressWithTextDisplay->SetProgress(value, target);
}

std::string MasteryChallengeItem::GetSecondaryValue(const MasteryTasksData& row) const {
    // The order matters: a positive count wins over the unit's name, and the building type is what
    // remains for the other tasks.
    if (row.secondarycount > 0) return std::to_string(Math::RoundToInt(row.secondarycount));
    if (row.masterytask == MasteryTask::ResolveXOpsWithUnitY)
        return Localization::Translate("Units/" + playerChallenge->unitName);
    return VuskExtensions::Localize(playerChallenge->buildingType);
}

void MasteryChallengeItem::OnButtonClaimReward() {
    TutorialTasks::Complete(MasteryTutorial2Task::_1_ClaimFirstMasteryChallenge);
    // A copy, because ClaimReward takes a reference and its first event makes the page set this
    // row's member again while the call is still running.
    const ChallengeRef challenge = playerChallenge;
    if (!challenge || !challenge->Data()) {
        Log::Error("PlayerChallenge == null. Must not happen. Investigate the reason!");
        return;
    }
    // Starts before the claim is sent, so the flying points neither wait for the backend nor tell
    // whether it agreed.
    animationCanvas->AnimateReward({{CurrencyType::CP, challenge->Data()->rewardcptotal}},
                                   animationCanvas->GetAnchoredPosition(*textRewardCP));
    masteryController->ClaimReward(challenge);
}

void MasteryChallengeItem::OnButtonReroll() {
    if (masteryController->GetNextRerollEMCost(*playerChallenge) <= 0) {
        OnButtonConfirmReroll();
        return;
    }
    // A frame later, or the end of this very tap would hide it again.
    CommonExtensions::InvokeDelayedByFrames(*this,
                                            [this] { goOverlayConfirmReroll->setVisible(true); });
}

// Reached from the confirm button and straight from a free reroll, so the overlay may not be open
// when it is hidden here.
void MasteryChallengeItem::OnButtonConfirmReroll() {
    goOverlayConfirmReroll->setVisible(false);
    if (playerChallenge) masteryController->Reroll(playerChallenge);
}

}  // namespace vusk

#include "moc_MasteryChallengeItem.cpp"
