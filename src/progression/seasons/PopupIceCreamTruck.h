/*
 * Declares the popup that hosts a WidgetShellGame and keeps the stage of the round in one State
 * value, which begins at Start. The skin it exposes has texts for Start, Pick, Reveal1 and the
 * last stage, and none for Shuffle. Shuffle, WatchAd and HideWithoutAd drive it from outside,
 * while card clicks and the ad's answer have private handlers.
 */
#pragma once

#include "platform/base/NamedEnum.h"
#include "platform/engine/Routine.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class IceCreamTruckController;
class ITracking;
class RateAppControllerSimple;
class SeasonPopupIceCreamSkin;
class SeasonSkinController;
class ShellGameCard;
class Stage;
class VuskButton;
class WidgetShellGame;

NAMED_ENUM(IceCreamTruckPopupState, Start, Shuffle, Pick, Reveal1, GetAllRewards);

/// The ice-cream truck's shell game: shuffle, pick a card, and watch an ad for the other two.
class PopupIceCreamTruck : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    using State = IceCreamTruckPopupState;

    State GetState() const { return state; }
    // Dereferences the template's field, so it may be called only after the template has filled
    // it.
    WidgetShellGame& ShellGame() const { return *shellGame; }
    // Null until a skin has been assigned, so a caller has to check it.
    const SeasonPopupIceCreamSkin* SeasonSkin() const { return seasonSkin; }

    void Shuffle();
    void WatchAd();
    void HideWithoutAd();

protected:
    void OnHideFinished() override;

private:
    void Awake() override;
    void OnEnable() override;
    void SetState(State value);
    void Redraw();
    void OnCardClicked(ShellGameCard& card);
    // A routine, so the reveal can stretch over several frames.
    Routine RevealOthers();
    void OnAdAnswered(bool success);

    Inject<GameController> gameController;
    Inject<IceCreamTruckController> iceCreamTruckController;
    Inject<ITracking> tracking;
    Inject<RateAppControllerSimple> rateAppControllerSimple;
    Inject<SeasonSkinController> seasonSkinController;
    Inject<Stage> stage;

    TEMPLATE_FIELD(VuskButton*, buttonClose);
    TEMPLATE_FIELD(VuskButton*, buttonShuffle);
    TEMPLATE_FIELD(VuskButton*, buttonWatchAd);
    TEMPLATE_FIELD(WidgetShellGame*, shellGame);
    TEMPLATE_FIELD(QQuickItem*, seasonDataContainerParent);
    TEMPLATE_FIELD(QQuickItem*, goPFXBackground);
    /// The truck of the season, for the popup's emblem.
    TEMPLATE_STATE(QString, truckSprite, "world/ice_cream_truck");

    bool isShuffledOnce = false;
    bool isShown = false;
    State state = State::Start;
    SeasonPopupIceCreamSkin* seasonSkin = nullptr;
};

}  // namespace vusk
