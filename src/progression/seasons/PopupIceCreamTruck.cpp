/*
 * Runs a shell game in which the player shuffles the cards, picks one and is then offered an ad
 * for all rewards. The state goes from Start through Shuffle, Pick and Reveal1 to GetAllRewards,
 * and SetState redraws the buttons and texts at each change. The shuffle button, the end of the
 * shuffle, the card click and a timed routine move it on. Both the close button and the answer to
 * the ad end in Hide.
 */
#include "progression/seasons/PopupIceCreamTruck.h"

#include "core/hub/GameController.h"
#include "core/hub/RewardedAdTrigger.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "progression/seasons/SeasonPopupIceCreamSkin.h"
#include "progression/seasons/SeasonSkinController.h"
#include "progression/shell_game/ShellGameCard.h"
#include "progression/shell_game/WidgetShellGame.h"
#include "services/rating/RateAppCondition.h"
#include "services/rating/RateAppControllerSimple.h"
#include "services/tracking/ITracking.h"
#include "ui/kit/VuskButton.h"
#include "world/roamers/IceCreamTruckController.h"

namespace vusk {
namespace {

constexpr double RevealOthersDelay = 1.5;
constexpr double OfferAdDelay = 1;
constexpr double RevealAfterAdDelay = 0.25;
constexpr double HideAfterAdDelay = 1.5;

QColor ToQColor(const Color& color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

}  // namespace

void PopupIceCreamTruck::Awake() {
    buttonClose->AddOnClickListener(this, &PopupIceCreamTruck::HideWithoutAd);
    buttonShuffle->AddOnClickListener(this, &PopupIceCreamTruck::Shuffle);
    buttonWatchAd->AddOnClickListener(this, &PopupIceCreamTruck::WatchAd);
    shellGame->OnCardClicked.Subscribe(this, &PopupIceCreamTruck::OnCardClicked);
}

void PopupIceCreamTruck::OnEnable() {
    // Only the first enabling starts the game; a later one keeps the state and the rewards already
    // rolled.
    if (std::exchange(isShown, true)) return;
    SetState(State::Start);
    shellGame->SetRewards(iceCreamTruckController->RollRewards());
}

void PopupIceCreamTruck::SetState(State value) {
    state = value;
    Redraw();
    // Each entry into this state is tracked as one offer of the ad.
    if (state == State::GetAllRewards)
        tracking->TrackEvent("OfferRewardedAd",
                             {{"Trigger", EnumName(RewardedAdTrigger::IceCreamTruck)}});
}

void PopupIceCreamTruck::Redraw() {
    buttonShuffle->SetActive(state == State::Start);
    buttonShuffle->SetButtonInteractable(state == State::Start);
    // The close button first appears with the offer, so it cannot cut the game short.
    buttonClose->SetActive(state == State::GetAllRewards);
    buttonWatchAd->SetActive(state == State::GetAllRewards);

    // The decoration and the cards are chosen once, so a change of season does not reach an
    // open popup.
    if (const auto* skin = seasonSkinController->GetIceCreamTruckData()) {
        if (!seasonSkin) {
            seasonSkin = stage->Create<SeasonPopupIceCreamSkin>(*seasonDataContainerParent,
                                                                skin->dataContainerPrefab);
            shellGame->SetSpritesCards(skin->spritesCards);
            shellGame->SetCardFrameColor(ToQColor(skin->cardFrameColor));
            goPFXBackground->setVisible(skin->hasPFXBackground);
            Publish(truckSprite, QString::fromStdString(skin->icon));
        }
    }
    // Without season data the buttons are already set at this point, but the texts, which belong
    // to the skin, are not.
    if (!seasonSkin) return Log::Error("[PopupIceCreamTruck]: SeasonSkin Could Not Be Created!");
    seasonSkin->TextStart()->setVisible(state == State::Start);
    seasonSkin->TextPick()->setVisible(state == State::Pick);
    seasonSkin->TextReveal1()->setVisible(state == State::Reveal1);
    seasonSkin->TextGetAll()->setVisible(state == State::GetAllRewards);
}

void PopupIceCreamTruck::Shuffle() {
    if (isShuffledOnce) return Log::Info("User already pressed shuffle, not allowing twice.");
    isShuffledOnce = true;
    buttonShuffle->SetActive(false);
    SetState(State::Shuffle);
    shellGame->Shuffle(Guard(this, [this] {
        SetState(State::Pick);
        shellGame->EnableCardShine(true);
    }));
}

void PopupIceCreamTruck::OnCardClicked(ShellGameCard& card) {
    // One pick counts: the change to Reveal1 below makes this line turn down later clicks.
    if (state != State::Pick || shellGame->GetCollectedRewardsCount() > 0) return;
    shellGame->EnableCardShine(false);
    shellGame->Reveal1Card(card, true, true);
    shellGame->SetNonRewardCardsToBackground();
    SetState(State::Reveal1);
    StartRoutine(RevealOthers());
}

// The other cards turn 1.5 s after the pick and the offer follows 1 s later, so 2.5 s after the
// pick. During that last second the state is still Reveal1, which is why its text is hidden by
// hand.
Routine PopupIceCreamTruck::RevealOthers() {
    co_await Seconds{RevealOthersDelay};
    shellGame->RevealAllCards(false);
    if (seasonSkin) seasonSkin->TextReveal1()->setVisible(false);
    co_await Seconds{OfferAdDelay};
    SetState(State::GetAllRewards);
}

void PopupIceCreamTruck::WatchAd() {
    // Stops a second request while the first is unanswered.
    buttonWatchAd->SetButtonInteractable(false);
    gameController->ShowVideoAd(RewardedAdTrigger::IceCreamTruck,
                                Guard(this, [this](bool success) { OnAdAnswered(success); }));
}

void PopupIceCreamTruck::OnAdAnswered(bool success) {
    if (success) {
        shellGame->SetAllCardsToForeground();
        // The reveal starts after 0.25 s and the popup hides after 1.5 s, which leaves 1.25 s to
        // see the cards.
        CommonExtensions::InvokeDelayedBySeconds(
            *this, [this] { shellGame->RevealAllCards(true); }, RevealAfterAdDelay);
    }
    // A failed ad closes the popup too, without the reveal. The button is blocked so that it
    // cannot call Hide during the wait.
    buttonClose->SetButtonInteractable(false);
    CommonExtensions::InvokeDelayedBySeconds(
        *this, [this] { Hide(); }, HideAfterAdDelay);
}

void PopupIceCreamTruck::HideWithoutAd() {
    // Takes the offer away first, so that no ad can be started while the popup hides.
    buttonWatchAd->SetActive(false);
    Hide();
}

void PopupIceCreamTruck::OnHideFinished() {
    VuskPopup::OnHideFinished();
    rateAppControllerSimple->Trigger(RateAppCondition::ICTPopupClosed);
}

}  // namespace vusk

#include "moc_PopupIceCreamTruck.cpp"
