#pragma once

#include <optional>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AnimationCanvas;
class GameController;
class ITracking;
class IVuskMap;
class MapCamera;
class OperationsController;
class PopupHelper;
class PrioCallController;
class Settings;
class TutorialInteractionController;
class VuskButton;
class VuskText;
enum class MainViewMode;

/// What lies over the map apart from the command panels: the top bar, the side buttons, the
/// instruction line, the pin with which places are picked, the phone of the priority call and the
/// word that a priority operation was missed.
class MainViewHud : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Clears the top of the screen for placing a building.
    void SetTopBarFaded(bool value);
    /// Tutorials give their own instructions.
    void ShowInstruction(MainViewMode mode);
    void SetSearchingForSite(bool value) { loadingScreenPlaceBuilding->setVisible(value); }

    void SetPinVisible(bool value) { rectStartLocation->setVisible(value); }
    /// Without a place it is off the screen.
    void PlacePin(std::optional<Vector2d> coords);

    /// Only while a call is ringing.
    void WigglePrioCall();

    bool IsDebugCoordsEnabled() const;
    void SetIsDebugCoordsEnabled(bool value);

private:
    void Awake() override;
    void FixedUpdate() override;

    void OnPrioCallAvailable(bool value);
    void OnButtonPrioCall();
    void AnswerPrioCall(bool wantsPrioCall);
    void OnPrioOpDespawned();
    void OnButtonResources();

    Inject<AnimationCanvas> animationCanvas;
    Inject<GameController> gameController;
    Inject<ITracking> tracking;
    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> camera;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;
    Inject<PrioCallController> prioCallController;
    Inject<Settings> settings;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(QQuickItem*, canvasGroupMainMoneyHeader);
    TEMPLATE_FIELD(QQuickItem*, canvasGroupComboMeter);
    TEMPLATE_FIELD(QQuickItem*, canvasGroupWeather);
    TEMPLATE_FIELD(VuskText*, textCommandsInstructions);
    TEMPLATE_FIELD(VuskText*, textCoordsAndZoom);
    TEMPLATE_FIELD(QQuickItem*, rectStartLocation);
    TEMPLATE_FIELD(QQuickItem*, loadingScreenPlaceBuilding);
    TEMPLATE_FIELD(VuskButton*, buttonPrioCall);
    TEMPLATE_FIELD(VuskButton*, buttonEMeralds);
    TEMPLATE_FIELD(VuskButton*, buttonCurrencies);
    TEMPLATE_FIELD(VuskButton*, buttonMapboxAttribution);
    /// Shown only in a game that was started for development.
    TEMPLATE_FIELD(VuskButton*, buttonCheats);

    TweenHandle topBarFade;
    TweenHandle wiggle;
};

}  // namespace vusk
