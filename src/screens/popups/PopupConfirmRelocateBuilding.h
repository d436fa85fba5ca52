#pragma once

#include "state/economy/Costs.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameConfig;
class MoneyRewardDisplay;
class SceneBuilding;
class ShopController;
class VuskButton;
class VuskImage;

/// Asks before a building is moved, and takes the price.
class PopupConfirmRelocateBuilding : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetSceneBuilding(SceneBuilding* value);
    void SetCosts(const Costs& value);

    /// Once the price is paid, which with emeralds is after the popup has gone.
    Event<SceneBuilding&>& OnConfirm() const { return *onConfirm; }

private:
    void Awake() override;
    void Close();
    void Confirm();

    Inject<GameConfig> gameConfig;
    Inject<ShopController> shopController;
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(VuskImage*, imageBuilding);
    /// The card is as much shorter without it.
    TEMPLATE_FIELD(QQuickItem*, rectCostContainer);
    TEMPLATE_FIELD(MoneyRewardDisplay*, costsDisplay);

    Handle<SceneBuilding> sceneBuilding;
    Costs costs;
    /// Shared with a payment that is still open.
    std::shared_ptr<Event<SceneBuilding&>> onConfirm = std::make_shared<Event<SceneBuilding&>>();
};

}  // namespace vusk
