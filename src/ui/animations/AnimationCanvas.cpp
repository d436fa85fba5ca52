/*
 * Puts short-lived feedback elements over the game, each made from a template and then left to run
 * its own animation. A reward passes through Currency, which spaces out one Burst for each
 * currency; Burst shows the amount, looks up the counter on the screen and sends pieces to it.
 * Those pieces are reused: SpawnPiece takes them from idlePieces and gives them this canvas as
 * their pool, and they return through Despawn once their flight is over. The gift balloons are
 * removed by a timer, while the other elements destroy themselves. Messages go through
 * TextMessage, which picks the template by type.
 */
#include "ui/animations/AnimationCanvas.h"

#include <optional>

#include "core/system/FrameRateController.h"
#include "foundation/config/tables/EconomyTables.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "ui/animations/FadingTexts.h"
#include "ui/animations/FlyingElements.h"
#include "ui/currency/AllTicketsDisplay.h"
#include "ui/currency/MoneyDisplay.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedBySeconds;

// The rise in FadingTexts.cpp is tuned to this step, so that the amounts of two successive
// currencies do not overlap. Change both together.
constexpr double SecondsPerBurst = 0.75;
constexpr int PiecesPerBurst = 5;
constexpr double BalloonSeconds = 3;
constexpr Vector2d MiddleOfScreen{540, 960};
constexpr std::string_view BundleContentCurrency = "Currency";

/// The counter that the player sees; tickets fall into their fold-out's button while that is
/// closed. Null while none is on the screen, since the pieces would land in whatever stands
/// where a hidden one lies; absent when the game has no counter of the currency at all.
std::optional<QQuickItem*> FindTarget(CurrencyType currency) {
    // Burst tells the two empty answers apart: absent is logged as a warning, null silently leaves
    // out the pieces.
    std::optional<QQuickItem*> target;
    for (MoneyDisplay* counter :
         std::views::reverse(FindAllInScene<MoneyDisplay>(Inactive::Include))) {
        if (counter->Currency() != currency) continue;
        if (IsDrawn(*counter)) return &counter->Target();
        QQuickItem* foldout = FindAbove<AllTicketsDisplay>(*counter);
        // A drawn fold-out, once found, is kept, while a null is tried again with the next hidden
        // counter. The loop goes on either way, because a counter that is itself drawn wins over a
        // fold-out.
        if (!target || !*target) target = foldout && IsDrawn(*foldout) ? foldout : nullptr;
    }
    return target;
}

const char* TermOf(AnimationCanvas::InvalidPositionReason reason) {
    using enum AnimationCanvas::InvalidPositionReason;
    switch (reason) {
    case OnUndiscoveredCell: return "Messages/OnUndiscoveredCell";
    case CanNotSpawnBuildingOnLockedCell: return "Messages/OnLockedCell";
    case SpawnPositionTooFarFromRequestedPosition: return "Messages/TooFarFromAddress";
    case InvalidCountry: return "Messages/InvalidCountry";
    case TooCloseToBuildingOfSameType: return "Messages/TooCloseToBuildingOfSameType";
    case TooCloseToOtherBuilding: return "Messages/TooCloseToOtherBuilding";
    // Has no term of its own; TextInvalidSpawnPosition handles it before asking for one.
    case Unkown: break;
    }
    return nullptr;
}

}  // namespace

AnimationCanvas& AnimationCanvas::Create() {
    const Inject<Stage> stage;
    auto* canvas = stage->Create<AnimationCanvas>(stage->GetLayer(Layer::Effects));
    if (!canvas) Log::Fatal("The animation canvas cannot be created");
    return *canvas;
}

// Rewards

bool AnimationCanvas::IsGenericCurrency(CurrencyType currency) {
    // Coins are left out because Currency bursts them ahead of its loop, and real money gets no
    // burst at all.
    return currency != CurrencyType::Coins && currency != CurrencyType::RealMoney;
}

void AnimationCanvas::Currency(const CurrencyAmounts& reward, Vector2d anchoredSpawnPos,
                               bool isPrioBonus, std::function<void()> onFinished) {
    // Start time of the next burst, which grows only for amounts above zero. With coins and two
    // other currencies the bursts start at 0, 0.75 and 1.5 s, and onFinished is due at 2.25 s. A
    // reward with nothing to show leaves the delay at 0.
    double delay = 0;
    if (const std::int64_t coins = reward.ValueOr(CurrencyType::Coins); coins > 0) {
        Burst(CurrencyType::Coins, coins, anchoredSpawnPos, isPrioBonus);
        delay += SecondsPerBurst;
    }
    for (const auto& entry : reward) {
        if (!IsGenericCurrency(entry.first) || entry.second <= 0) continue;
        // The capture by value copies the entry, since the caller's reward may be gone by the time
        // the burst runs.
        InvokeDelayedBySeconds(
            *this, [=, this] { Burst(entry.first, entry.second, anchoredSpawnPos, isPrioBonus); },
            delay);
        delay += SecondsPerBurst;
    }
    if (onFinished) InvokeDelayedBySeconds(*this, std::move(onFinished), delay);
}

void AnimationCanvas::AnimateReward(const CurrencyAmounts& reward, Vector2d anchoredSpawnPos) {
    // Each reward has a request of its own, so that they may overlap and outlast their popup.
    const Handle holder(&Spawn<Behaviour>());
    frameRateController->RequestAnimationUpdateRate(holder, true,
                                                    FrameRateRequest::AnimationUpdateRate);
    Currency(reward, anchoredSpawnPos, false, [this, holder] {
        // Withdrawn with the same holder that made the request, and before that holder is
        // destroyed.
        frameRateController->RequestAnimationUpdateRate(holder, false,
                                                        FrameRateRequest::AnimationUpdateRate);
        holder->Destroy();
    });
}

void AnimationCanvas::GenericPack(const std::vector<ShopBundlesContentData>& contentItems) {
    CurrencyAmounts reward;
    for (const ShopBundlesContentData& row : contentItems) {
        if (!Text::EqualsIgnoreCase(row.bundlecontent, BundleContentCurrency)) continue;
        // A row with an unknown currency or an amount that is not positive is logged and skipped,
        // and the remaining rows still count. Rows of the same currency add up: 100 and 50 become
        // a single burst of 150.
        const auto currency = ParseEnum<CurrencyType>(row.id);
        if (!currency) Log::Error("Skipping item with unknown currency type {}", row.id);
        else if (row.value > 0) reward[*currency] += row.value;
        else
            Log::Warning("Skipping {} entry {}/{} with invalid amount: {}", row.bundleid,
                         row.bundlecontent, row.id, row.value);
    }
    // Skipped rows add no entry, so a bundle without usable currencies starts neither an animation
    // nor a frame rate request.
    if (!reward.empty()) AnimateReward(reward, MiddleOfScreen);
}

Vector2d AnimationCanvas::GetAnchoredPosition(const QQuickItem& point) const {
    return CentreOf(point) + Vector2d{currencyOffset.x(), currencyOffset.y()};
}

// The amount is shown first and does not depend on a counter, so the player still sees it when no
// pieces can fly.
void AnimationCanvas::Burst(CurrencyType currency, std::int64_t amount, Vector2d spawnPosition,
                            bool isPrioBonus) {
    if (auto* text = Stage::Create<FadingTextWithCurrency>(*fadingTextWithCurrency,
                                                           *containerDynamicElements)) {
        text->setPosition({spawnPosition.x, spawnPosition.y});
        text->SetText(std::to_string(amount));
        text->SetCurrency(currency);
        text->SetIsPrioBonus(isPrioBonus);
    }

    const std::optional<QQuickItem*> target = FindTarget(currency);
    if (!target) return Log::Warning("There is no counter for {} to fly to.", currency);
    if (!*target) return;
    for (int i = 0; i < PiecesPerBurst; ++i) {
        FlyingCurrency* piece = SpawnPiece();
        // Without a piece the template is unusable, so further attempts in this burst are
        // pointless.
        if (!piece) return;
        piece->SetCurrencyType(currency);
        piece->Animate(spawnPosition, **target, {currencyOffset.x(), currencyOffset.y()});
        // Coins keep the scale of 1 and the rotation of 0 that OnSpawned gave them. Other pieces
        // get a random look, which lasts for the whole flight because the flight changes only the
        // position.
        if (currency == CurrencyType::Coins) continue;
        piece->setScale(Random::Range(0.5, 1.0));
        piece->setRotation(Random::Range(0.0, 360.0));
    }
}

FlyingCurrency* AnimationCanvas::SpawnPiece() {
    FlyingCurrency* piece = nullptr;
    if (idlePieces.empty()) {
        piece = Stage::Create<FlyingCurrency>(*flyingCurrency, *containerDynamicElements);
    } else {
        // The cast holds only as long as nothing but FlyingCurrency is handed to Despawn.
        piece = static_cast<FlyingCurrency*>(idlePieces.back());
        idlePieces.pop_back();
    }
    // Runs for new and reused pieces alike: it sets the pool, without which a piece could not
    // return, and clears the look of the last flight.
    if (piece) piece->OnSpawned(*this);
    return piece;
}

// An element must come back only once for each spawn; a second entry in idlePieces would give the
// same piece to two flights.
void AnimationCanvas::Despawn(IPoolableUIElement& element) {
    element.OnDespawned();
    idlePieces.push_back(&element);
}

// Things that come and go

void AnimationCanvas::InventoryUnit(SceneBuilding& sceneBuilding, const UnitsData& unitsData) {
    if (auto* element =
            Stage::Create<FlyingInventoryUnit>(*flyingInventoryUnit, *containerDynamicElements)) {
        // Has to come before Animate, which takes the current position as the start of the flight.
        element->MoveTo(CentreOf(*rectInventoryBuilding));
        element->Animate(unitsData, sceneBuilding);
    }
}

// The opposite direction of InventoryUnit: here the inventory is the target, and Animate itself
// finds the start on the map. Null is accepted and does nothing.
void AnimationCanvas::SceneBuildingToInventory(const SceneBuilding* sceneBuilding) {
    if (!sceneBuilding) return;
    if (auto* element = Stage::Create<FlyingInventoryBuilding>(*flyingInventoryBuilding,
                                                               *containerDynamicElements))
        element->Animate(*sceneBuilding, CentreOf(*rectInventoryBuilding));
}

void AnimationCanvas::DespawnSceneUnit(const SceneUnit& sceneUnit) {
    if (auto* element =
            Stage::Create<DespawningSceneUnit>(*despawningSceneUnit, *containerDynamicElements))
        element->Animate(sceneUnit);
}

void AnimationCanvas::DespawnGiftBalloons(Vector2d anchoredPosition) {
    // A plain AnimatedUIElement has no ending of its own, so the timer below destroys it after 3
    // s.
    auto* element = Stage::Create<AnimatedUIElement>(*giftBalloons, *containerDynamicElements);
    if (!element) return;
    element->MoveTo(anchoredPosition);
    InvokeDelayedBySeconds(
        *element, [element] { element->Destroy(); }, BalloonSeconds);
}

// Messages

FadingStaticTextMessage* AnimationCanvas::TextMessage(std::string_view message,
                                                      TextMessageType messageType) {
    // The default look also serves a type that has no branch below, so a message is still shown,
    // along with a warning in the log.
    QQmlComponent* look = staticTextMessage;
    if (messageType == TextMessageType::InventoryHint) look = inventoryHintMessage;
    else if (messageType == TextMessageType::PrioOpMissed) look = prioOpMissedMessage;
    else if (messageType != TextMessageType::Default)
        Log::Warning("Codepath not implemented for messageType {}. Using default prefab",
                     static_cast<int>(messageType));

    auto* text = Stage::Create<FadingStaticTextMessage>(*look, *containerTextMessages);
    if (text) text->SetText(message);
    // Returned so that the caller can still change how the message fades.
    return text;
}

void AnimationCanvas::ShowTerm(std::string_view term, TextMessageType messageType) {
    TextMessage(Localization::Translate(term), messageType);
}

void AnimationCanvas::TextInvalidSpawnPosition(InvalidPositionReason reason) {
    const std::string headline = Localization::Translate("Messages/InvalidSpawnPosition");
    // An unknown reason shows the headline alone. Any other puts its explanation on a second line,
    // so InvalidCountry gives the headline followed by the translation of Messages/InvalidCountry.
    // A reason for which TermOf has no term shows nothing.
    if (reason == InvalidPositionReason::Unkown) TextMessage(headline, TextMessageType::Default);
    else if (const char* term = TermOf(reason))
        TextMessage(headline + '\n' + Localization::Translate(term), TextMessageType::Default);
}

}  // namespace vusk

#include "moc_AnimationCanvas.cpp"
