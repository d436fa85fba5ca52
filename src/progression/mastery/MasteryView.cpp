/*
 * Drives the mastery screen from three sides: events of the tab menu and the controller, a fixed
 * step for the countdown, and the claim of the vault. Most changes only set a flag or switch
 * displays and then go through UpdateUI, which derives the button, the texts and the countdown's
 * visibility from the current state. Whether the countdown is active in turn decides if the fixed
 * step does any work.
 */
#include "progression/mastery/MasteryView.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/mastery/ChallengesTimeLeftDisplay.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/mastery/MasteryController.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/TabMenu.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

// Any tab but the daily one gives Weekly, the rewards tab included, so callers have to deal with
// that one beforehand.
MasteryCategory CategoryOfTab(int index) {
    return index == MasteryView::DailyTab ? MasteryCategory::Daily : MasteryCategory::Weekly;
}

}  // namespace

void MasteryView::Awake() {
    tabMenu->OnTabOpened.Subscribe(this, &MasteryView::OnTabOpened);
    masteryController->OnBeforeNewChallengeRotation.Subscribe(
        this, [this] { SetIsLoadingRotation(true); });
    masteryController->OnAfterNewChallengeRotation.Subscribe(
        this, [this] { SetIsLoadingRotation(false); });
    masteryController->OnAfterClaimMilestone.Subscribe(this, &MasteryView::UpdateUI);
    buttonClaimVault->AddOnClickListener(this, &MasteryView::OnButtonClaimVault);
}

void MasteryView::Start() {
    if (auto* tutorial = MasteryTutorial2Controller::Instance())
        tutorial->OnTutorialFinished.Subscribe(this, &MasteryView::UpdateUINextFrame);
}

void MasteryView::OnShow() {
    if (auto* tutorial = MasteryTutorial2Controller::Instance()) tutorial->TryStartTutorial();
    UpdateUINextFrame();
}

void MasteryView::FixedUpdate() {
    // UpdateUI hides the countdown on the rewards tab and while a rotation loads. This test
    // therefore also keeps the rewards tab from being taken for the weekly one below.
    if (!textRotationTimeLeft->IsActive() || !gameController->IsPlaySessionValid()) return;
    const DateTime resetTime =
        masteryController->GetResetTimeUtc(CategoryOfTab(tabMenu->TabIndex()));
    textRotationTimeLeft->SetText(VuskExtensions::ToTimeUtcLeftString(resetTime));
    blink->Follow(resetTime);
}

void MasteryView::UpdateUI() {
    if (!gameController->IsPlaySessionValid()) return;
    const int vaultPoints = masteryController->VaultPoints();
    textRotationTimeLeft->SetActive(tabMenu->TabIndex() != RewardsTab && !isLoadingRotation);
    // Until the tutorial is finished the button's state is left as it is, and this method neither
    // enables nor disables it.
    if (!masteryController->IsTutorialUnfinished())
        buttonClaimVault->SetButtonInteractable(!isLoadingRotation && !isClaimingVault &&
                                                vaultPoints > 0);
    textVaultValue->SetText(std::to_string(vaultPoints));
    // Levels are stored from 0 and shown from 1.
    textMasteryLevel->SetText(std::to_string(masteryController->MasteryLevel() + 1));
}

void MasteryView::UpdateUINextFrame() {
    // A view that is not active schedules nothing; OnShow asks for the update again.
    if (IsActive()) CommonExtensions::InvokeDelayedByFrames(*this, [this] { UpdateUI(); });
}

void MasteryView::SetIsLoadingRotation(bool value) {
    isLoadingRotation = value;
    UpdateUI();
}

void MasteryView::OnTabOpened(int index, bool /*fromUserTap*/) {
    // A tab without a title clears the text, so that the previous tab's title does not stay.
    if (index < categoryTitles.size()) textCategory->SetTerm(categoryTitles[index].toStdString());
    else textCategory->SetText("");
    // The blinking belongs to the countdown of the tab just left; the fixed step starts following
    // the new one.
    blink->Stop();
    goMasteryPointsAndCPDisplay->setVisible(index != RewardsTab);
    goMoneyAndTicketsDisplay->setVisible(index == RewardsTab);
    UpdateUI();
    // The menu opens its tab as it is shown, before the view counts as shown itself.
    if (tabMenu->IsActive())
        CommonExtensions::InvokeDelayedByFrames(*tabMenu,
                                                [this, index] { MarkHintsAsSeen(index); });
}

void MasteryView::MarkHintsAsSeen(int tabIndex) {
    // The rewards tab has a category of its own and is sorted out before CategoryOfTab could call
    // it weekly. The other two use the name of their enum value, so renaming one changes the key
    // of its hints.
    const std::string category = tabIndex == RewardsTab
                                     ? MasteryController::HintsCategoryRewards
                                     : std::string(EnumName(CategoryOfTab(tabIndex)));
    unlockHintsController->SetUnlockAsSeen(UnlockHintMenu::Mastery, category);
    Log::Info("SetUnlockAsSeen() hintsCategory: {}", category);
    unlockHintsController->CommitSeenUnlocks();
}

void MasteryView::OnButtonClaimVault() {
    // Set before the update, which thereby disables the button, so a second tap cannot start
    // another claim while the first is running. The callback clears it and updates once more.
    isClaimingVault = true;
    UpdateUI();
    masteryService->ExecuteClaimChallengeVault(Guard(this, [this] {
        isClaimingVault = false;
        UpdateUI();
    }));
    animationCanvas->AnimateReward({{CurrencyType::CP, masteryController->VaultPoints()}},
                                   animationCanvas->GetAnchoredPosition(*textVaultValue));
}

}  // namespace vusk

#include "moc_MasteryView.cpp"
