#pragma once

#include <QQmlComponent>
#include <functional>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/CurrencyType.h"
#include "ui/UIElementPool.h"

namespace vusk {

class FadingStaticTextMessage;
class FlyingCurrency;
class FrameRateController;
class SceneBuilding;
class SceneUnit;
struct ShopBundlesContentData;
struct UnitsData;

/// The overlay on which the game gives its feedback: rewards that fly to their counters, things
/// that move to and from the inventory, and short messages. Positions are canvas pixels.
class AnimationCanvas : public Widget, public IUIElementPool {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TextMessageType { Default, PrioOpMissed, InventoryHint };
    enum class InvalidPositionReason {
        Unkown,
        OnUndiscoveredCell,
        CanNotSpawnBuildingOnLockedCell,
        SpawnPositionTooFarFromRequestedPosition,
        InvalidCountry,
        TooCloseToBuildingOfSameType,
        TooCloseToOtherBuilding,
    };

    /// Puts the one canvas on the stage.
    static AnimationCanvas& Create();

    /// One burst for each currency, the coins first; `onFinished` follows a step after the last.
    void Currency(const CurrencyAmounts& reward, Vector2d anchoredSpawnPos, bool isPrioBonus,
                  std::function<void()> onFinished = {});
    /// The same, with every frame drawn meanwhile.
    void AnimateReward(const CurrencyAmounts& reward, Vector2d anchoredSpawnPos);
    /// The currencies of a shop bundle, from the middle of the screen.
    void GenericPack(const std::vector<ShopBundlesContentData>& contentItems);
    Vector2d GetAnchoredPosition(const QQuickItem& point) const;

    void InventoryUnit(SceneBuilding& sceneBuilding, const UnitsData& unitsData);
    void SceneBuildingToInventory(const SceneBuilding* sceneBuilding);
    void DespawnSceneUnit(const SceneUnit& sceneUnit);
    void DespawnGiftBalloons(Vector2d anchoredPosition);

    /// `message` is plain text. Null when its template is broken.
    FadingStaticTextMessage* TextMessage(std::string_view message, TextMessageType messageType);
    void TextInvalidSpawnPosition(InvalidPositionReason reason);
    void TextMaxBuildingsPerArea() { ShowTerm("Messages/MaxBuildingsPerArea"); }
    void TextMaxBuildingsPerTypePerArea() { ShowTerm("Messages/MaxBuildingsPerTypePerArea"); }
    void TextSelectionCanceled() { ShowTerm("Messages/SelectionCanceled"); }
    void TextCannotRelocateLastBuilding() { ShowTerm("Messages/CannotRelocateLastBuilding"); }
    void TextCannotSellInsufficientLots() { ShowTerm("Messages/CannotSellInsufficientLots"); }
    void TextCannotSellLastBuilding() { ShowTerm("Messages/CannotSellLastBuilding"); }
    void TextUpdateBuildingToAddMoreVehicleSpaces() {
        ShowTerm("Messages/UpdateBuildingToAddMoreVehicleSpaces");
    }
    void TextAPIErrorTryAgainLater() { ShowTerm("Messages/APIErrorTryAgainLater"); }
    void TextTapBuildingInInventory() {
        ShowTerm("Messages/TapBuildingInInventory", TextMessageType::InventoryHint);
    }

    void Despawn(IPoolableUIElement& element) override;

private:
    static bool IsGenericCurrency(CurrencyType currency);
    void Burst(CurrencyType currency, std::int64_t amount, Vector2d spawnPosition,
               bool isPrioBonus);
    FlyingCurrency* SpawnPiece();
    void ShowTerm(std::string_view term, TextMessageType messageType = TextMessageType::Default);

    Inject<FrameRateController> frameRateController;
    TEMPLATE_FIELD(QQuickItem*, containerDynamicElements);
    TEMPLATE_FIELD(QQuickItem*, containerTextMessages);
    /// Lies where the map screen shows what waits to be placed.
    TEMPLATE_FIELD(QQuickItem*, rectInventoryBuilding);
    TEMPLATE_OPTION(QPointF, currencyOffset);
    TEMPLATE_FIELD(QQmlComponent*, fadingTextWithCurrency);
    TEMPLATE_FIELD(QQmlComponent*, flyingCurrency);
    TEMPLATE_FIELD(QQmlComponent*, flyingInventoryUnit);
    TEMPLATE_FIELD(QQmlComponent*, flyingInventoryBuilding);
    TEMPLATE_FIELD(QQmlComponent*, despawningSceneUnit);
    TEMPLATE_FIELD(QQmlComponent*, giftBalloons);
    TEMPLATE_FIELD(QQmlComponent*, staticTextMessage);
    TEMPLATE_FIELD(QQmlComponent*, prioOpMissedMessage);
    TEMPLATE_FIELD(QQmlComponent*, inventoryHintMessage);

    std::vector<IPoolableUIElement*> idlePieces;
};

}  // namespace vusk
