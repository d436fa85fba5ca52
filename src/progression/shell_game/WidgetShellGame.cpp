/*
 * Runs the card game on screen: it deals rewards to the cards, turns them face down, swaps them
 * along a scripted list and later reveals and pays them. Rewards and sprites go by a card's index
 * in the list, while slotToCard tells which card stands at a place. Shuffle starts RunShuffle,
 * which runs one RunSwap at a time and waits on isSwappingCard in between. Clicks are passed on
 * through OnCardClicked, and it is up to the listener to call Reveal1Card and RevealAllCards.
 */
#include "progression/shell_game/WidgetShellGame.h"

#include <cmath>
#include <numbers>

#include "backend/rewards/IRewardsController.h"
#include "core/audio/AudioController.h"
#include "core/system/FrameRateController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "progression/shell_game/ShellGameCard.h"

namespace vusk {
namespace {

// Shorter than a card's turn of 0.25 seconds, so the turns of neighbouring cards overlap.
constexpr double FlipPause = 0.1875;

}  // namespace

// Swaps name slots, not cards, so the script works from any arrangement. Variation 0 adds one swap
// in the middle, 1 adds two and 2 adds none, which gives 12, 13 or 11 swaps in about 1.80, 1.85 or
// 1.75 seconds. Cards that start as 0, 1, 2 end as 2, 0, 1 for variation 0, as 0, 2, 1 for
// variation 1 and as 2, 1, 0 for variation 2.
std::vector<WidgetShellGame::Swap> WidgetShellGame::BuildSwaps(int variation) {
    std::vector<Swap> swaps{{0, 1, 0.25}, {1, 2, 0.25}, {0, 2, 0.25}, {0, 1, 0.15},
                            {1, 2, 0.15}, {0, 2, 0.15}, {0, 1, 0.1},  {1, 2, 0.1}};
    if (variation == 0) swaps.push_back({0, 2, 0.05});
    if (variation == 1) {
        swaps.push_back({0, 2, 0.05});
        swaps.push_back({0, 1, 0.05});
    }
    swaps.push_back({0, 2, 0.1});
    swaps.push_back({0, 1, 0.1});
    swaps.push_back({1, 2, 0.15});
    return swaps;
}

void WidgetShellGame::Awake() {
    if (cards.size() != CardsCount)
        Log::Error("The shell game has {} cards instead of {}.", cards.size(), CardsCount);
    // Clicks are passed on during a shuffle too, so a listener that must ignore them then has to
    // ask IsShuffling.
    for (ShellGameCard* card : cards)
        card->OnCardClicked.Subscribe(this, [this](ShellGameCard& clicked) {
            Log::Info("OnCardClicked {}", clicked.objectName().toStdString());
            OnCardClicked(clicked);
        });
}

void WidgetShellGame::SetRewards(ShellGameRewards value) {
    rewards = std::move(value);
    Refresh();
}

void WidgetShellGame::SetSpritesCards(std::vector<std::string> value) {
    spritesCards = std::move(value);
    Refresh();
}

void WidgetShellGame::SetCardFrameColor(QColor value) {
    cardFrameColor = value;
    Refresh();
}

void WidgetShellGame::Refresh() {
    for (int index = 0; index < cards.size(); ++index) {
        ShellGameCard& card = *cards.at(index);
        const auto slot = static_cast<std::size_t>(index);
        // The index here is the card's place in the list, not where it stands after swaps, so a
        // reward travels with its card. A list that is too short leaves the remaining cards
        // without a reward.
        card.SetReward(slot < rewards.slotRewards.size()
                           ? std::optional<CurrencyWithAmount>(rewards.slotRewards.at(slot))
                           : std::nullopt);
        card.SetFrameColor(cardFrameColor);
        card.SetBgSprite(slot < spritesCards.size() ? spritesCards.at(slot) : "");
    }
}

void WidgetShellGame::Shuffle(std::function<void()> onShuffleFinished) {
    StartRoutine(RunShuffle(std::move(onShuffleFinished)));
}

Routine WidgetShellGame::RunShuffle(std::function<void()> onShuffleFinished) {
    isShuffling = true;
    // Asked for before the first turn and withdrawn with the same arguments after the last swap,
    // so the higher rate lasts only for the shuffle.
    frameRateController->RequestAnimationUpdateRate(this, true,
                                                    FrameRateRequest::HighFrameAndUpdateRate);
    for (ShellGameCard* card : cards) {
        card->AnimateToBack();
        PlayFlipSound(*card);
        co_await Seconds{FlipPause};
    }

    // From here on the cards stand where the swaps put them, no longer where the row would.
    for (ShellGameCard* card : cards) slotPositions.push_back(card->position());
    for (const Swap& swap : BuildSwaps(Random::Range(0, 3))) {
        // Set before the routine starts, since RunSwap clears it at its end and the loop below
        // would otherwise not wait. Two swaps at once would both move a shared card.
        isSwappingCard = true;
        audioController->Play("WooshRandom");
        StartRoutine(RunSwap(swap));
        while (isSwappingCard) co_await Frames{1};
    }

    frameRateController->RequestAnimationUpdateRate(this, false,
                                                    FrameRateRequest::HighFrameAndUpdateRate);
    // Cleared before the callback, which therefore already sees the shuffle as finished.
    isShuffling = false;
    if (onShuffleFinished) onShuffleFinished();
}

Routine WidgetShellGame::RunSwap(Swap swap) {
    // Looks up the card that stands at the slot now, after all earlier swaps.
    ShellGameCard& cardA = *cards.at(slotToCard.at(static_cast<std::size_t>(swap.slotA)));
    ShellGameCard& cardB = *cards.at(slotToCard.at(static_cast<std::size_t>(swap.slotB)));
    const QPointF startA = slotPositions.at(static_cast<std::size_t>(swap.slotA));
    const QPointF startB = slotPositions.at(static_cast<std::size_t>(swap.slotB));
    const double start = Time::Game();
    for (double p = 0; p < 1; p = (Time::Game() - start) / swap.duration) {
        // The sine starts fast and slows towards the end: halfway through the time, the cards have
        // covered about 71% of the way.
        const double e = std::clamp(std::sin(p * std::numbers::pi / 2), 0.0, 1.0);
        cardA.setPosition(startA + (startB - startA) * e);
        cardB.setPosition(startB + (startA - startB) * e);
        co_await Frames{1};
    }
    // The loop stops before drawing p = 1, so the cards are put exactly on their slots and no
    // error adds up over the swaps.
    cardA.setPosition(startB);
    cardB.setPosition(startA);
    std::swap(slotToCard.at(static_cast<std::size_t>(swap.slotA)),
              slotToCard.at(static_cast<std::size_t>(swap.slotB)));
    // Must come last, because it lets RunShuffle start the next swap, which reads slotToCard.
    isSwappingCard = false;
}

void WidgetShellGame::PlayFlipSound(const ShellGameCard& card) {
    // The sound follows the card's index, not its slot: the first card plays "Woosh1", the second
    // "Woosh2".
    audioController->Play(fmt::format("Woosh{}", cards.indexOf(&card) + 1));
}

void WidgetShellGame::EnableCardShine(bool enabled) {
    for (ShellGameCard* card : cards) card->SetIsShineEnabled(enabled);
}

int WidgetShellGame::GetCollectedRewardsCount() const {
    return static_cast<int>(std::ranges::count_if(
        cards, [](const ShellGameCard* card) { return card->IsRewardCollected(); }));
}

// Turns the card up if needed, and pays only when asked to and when there is a reward. Selection
// is set in either case, so passing false also clears an earlier one.
void WidgetShellGame::Reveal1Card(ShellGameCard& card, bool rewardToUser, bool isSelectedByUser) {
    if (!card.IsFront()) {
        PlayFlipSound(card);
        card.Reveal();
    }
    if (rewardToUser && card.Reward()) {
        // Marks the card as paid, which makes RevealAllCards pass over it and
        // GetCollectedRewardsCount include it.
        card.SetIsRewardCollected(true);
        rewardsController->CollectIceCreamReward(card.Reward()->ToDictionary());
        card.AnimateReward();
    }
    card.SetIsSelected(isSelectedByUser);
}

// With rewardAll the remaining cards are paid as well; without it they are only shown. Cards that
// were already collected are skipped, so their reward is not paid twice.
void WidgetShellGame::RevealAllCards(bool rewardAll) {
    for (ShellGameCard* card : cards)
        if (!card->IsRewardCollected()) Reveal1Card(*card, rewardAll, false);
}

void WidgetShellGame::SetNonRewardCardsToBackground() {
    for (ShellGameCard* card : cards)
        if (!card->IsRewardCollected()) card->SetIsInBackground(true);
}

void WidgetShellGame::SetAllCardsToForeground() {
    for (ShellGameCard* card : cards) card->SetIsInBackground(false);
}

}  // namespace vusk

#include "moc_WidgetShellGame.cpp"
