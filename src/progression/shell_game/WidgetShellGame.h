#pragma once

#include <QColor>
#include <QPointF>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"
#include "platform/toolkit/Widget.h"
#include "progression/shell_game/ShellGameRewards.h"

namespace vusk {

class AudioController;
class FrameRateController;
class IRewardsController;
class ShellGameCard;

/// Three cards with a reward each. They turn face down and are swapped around, the player picks
/// one, and the others are shown.
class WidgetShellGame : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int CardsCount = 3;
    /// Slot A, slot B, seconds.
    struct Swap {
        int slotA = 0;
        int slotB = 0;
        double duration = 0;
    };

    /// The fixed script with its one random variation: 0, 1 or 2.
    static std::vector<Swap> BuildSwaps(int variation);

    const ShellGameRewards& Rewards() const { return rewards; }
    void SetRewards(ShellGameRewards value);
    void SetSpritesCards(std::vector<std::string> value);
    void SetCardFrameColor(QColor value);
    QColor CardFrameColor() const { return cardFrameColor; }

    void Shuffle(std::function<void()> onShuffleFinished);
    bool IsShuffling() const { return isShuffling; }
    void EnableCardShine(bool enabled);
    int GetCollectedRewardsCount() const;
    void Reveal1Card(ShellGameCard& card, bool rewardToUser, bool isSelectedByUser);
    void RevealAllCards(bool rewardAll);
    void SetNonRewardCardsToBackground();
    void SetAllCardsToForeground();

    const QList<ShellGameCard*>& Cards() const { return cards; }
    /// The card that stands at each slot.
    const std::vector<int>& SlotToCard() const { return slotToCard; }

    Event<ShellGameCard&> OnCardClicked;

private:
    void Awake() override;
    void Refresh();
    Routine RunShuffle(std::function<void()> onShuffleFinished);
    Routine RunSwap(Swap swap);
    void PlayFlipSound(const ShellGameCard& card);

    Inject<AudioController> audioController;
    Inject<FrameRateController> frameRateController;
    Inject<IRewardsController> rewardsController;

    TEMPLATE_LIST(ShellGameCard, cards);
    std::vector<std::string> spritesCards;
    QColor cardFrameColor = QColor::fromRgbF(0.9686275F, 0.8705882F, 0.7137255F, 1);
    ShellGameRewards rewards;
    std::vector<QPointF> slotPositions;
    std::vector<int> slotToCard{0, 1, 2};
    bool isSwappingCard = false;
    bool isShuffling = false;
};

}  // namespace vusk
