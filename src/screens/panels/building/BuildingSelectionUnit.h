#pragma once

#include "platform/engine/Inject.h"
#include "ui/kit/ComponentWithPressState.h"

namespace vusk {

class AnimationCanvas;
class BuildingUpgradeTools;
class CoroutineRunner;
class FillBar;
class GameController;
class IPurchaseTime;
class IVuskMap;
class PlayAreasController;
class PopupHelper;
class SceneUnit;
class TutorialInteractionController;
class UnitUpgradeTools;
class VuskImage;
class VuskText;
enum class PlayerUnitState;
struct PlayerBuilding;

/// One parking lot of the selected building: it holds a unit, is free, or waits for an upgrade.
class BuildingSelectionUnit : public ComponentWithPressState {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The lot exists at the building's level. The unit may be null.
    void ShowUnlocked(SceneUnit* unit);
    /// `isNext` marks the lot that the next upgrade adds.
    void ShowLocked(bool isNext);

    bool IsUnitAssigned() const { return sceneUnit.Get() != nullptr; }
    bool IsFreeParking() const { return isUnlocked && !IsUnitAssigned(); }

private:
    void Awake() override;
    void FixedUpdate() override;

    bool IsUpgradingBuilding(const PlayerBuilding& building) const;
    bool IsBuildingUnit() const;

    void UpdateUI();
    void ShowUnit(const PlayerBuilding& building);
    void ShowWait(const PlayerBuilding& building);
    void ShowTimeLeft(const IPurchaseTime& wait);

    void OnTap();
    bool IsTapLocked() const;
    void SelectUnit();
    void OpenShopFor(const PlayerBuilding& building);

    Inject<AnimationCanvas> animationCanvas;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<IVuskMap> vuskMap;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<TutorialInteractionController> tutorialGate;
    Inject<UnitUpgradeTools> unitUpgradeTools;

    TEMPLATE_FIELD(VuskText*, textLevel);
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    /// Anything with a `color`.
    TEMPLATE_FIELD(QQuickItem*, imageFrame);
    TEMPLATE_FIELD(QQuickItem*, goUnit);
    TEMPLATE_FIELD(QQuickItem*, goFreeParking);
    TEMPLATE_FIELD(QQuickItem*, goLocked);
    TEMPLATE_FIELD(QQuickItem*, goBuildDuration);
    TEMPLATE_FIELD(FillBar*, imageBuildTime);
    TEMPLATE_FIELD(VuskText*, textUpgradeDuration);
    TEMPLATE_FIELD(QQuickItem*, goUnitIsAway);
    TEMPLATE_FIELD(QQuickItem*, goAwayGeneric);
    TEMPLATE_FIELD(QQuickItem*, goAwayPatrol);
    // A tutorial's arrow finds the lot through whichever of these is visible.
    TEMPLATE_FIELD(QQuickItem*, snapTargetUpgradeSlot);
    TEMPLATE_FIELD(QQuickItem*, snapTargetUnitNotAssigned);
    TEMPLATE_FIELD(QQuickItem*, snapTargetBuildUnit);

    Handle<SceneUnit> sceneUnit;
    bool isUnlocked = false;
    bool isNextUnlockedSlot = false;
    PlayerUnitState unitStateLastFrame{};
};

/// A lot that only says that it cannot be used yet.
class DummyBuildingSelectionUnit : public ComponentWithPressState {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;

    Inject<AnimationCanvas> animationCanvas;

    /// A term.
    TEMPLATE_FIELD(QString, messageNotAvailableYet);
};

}  // namespace vusk
