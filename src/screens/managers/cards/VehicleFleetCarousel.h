#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/PointerWidget.h"
#include "progression/profile/ProfileSubView.h"

namespace vusk {

class AudioController;
class FleetCard;
class UnitTools;
class UnitUpgradeTools;
class VuskText;

/// Three big cards over the fleet's page, which a finger turns through all unit types and round
/// again.
class VehicleFleetCarousel : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    void Dismiss();

    void SetUnitNamesList(std::vector<std::string> value) { unitNames = std::move(value); }
    void SetPlayerInfo(PlayerInfoRef value) { playerInfo = std::move(value); }
    bool IsViewingOtherProfile() const { return playerInfo != nullptr; }

    int CardsCount() const { return static_cast<int>(unitNames.size()); }
    int CardIndex() const { return cardIndex; }
    void SetCardIndex(int value);
    void SetSelectedUnitName(const std::string& unitName);
    bool IsFirstCard() const { return cardIndex == 0; }
    bool IsLastCard() const { return cardIndex == CardsCount() - 1; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnFingerMove(const FingerRef& finger);
    void OnFingerUp(const FingerRef& finger);
    void Fade(double target, std::function<void()> onFinished);
    void UpdateUI();
    void UpdateUICard(FleetCard& card, int index);
    /// At 1 the cards have moved one place to the right, at -1 one to the left.
    void SetCarouselPosition(double progress);
    void AnimateTo(int offset, double from);
    void Settle();
    void SetHighFramerate(bool value);

    Inject<AudioController> audioController;
    Inject<Fingers> fingers;
    Inject<FrameRateController> frameRateController;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;
    // Where the middles of the cards rest.
    TEMPLATE_FIELD(double, targetCardLeft);
    TEMPLATE_FIELD(double, targetCardMain);
    TEMPLATE_FIELD(double, targetCardRight);
    TEMPLATE_FIELD(FleetCard*, fleetCardLeft);
    TEMPLATE_FIELD(FleetCard*, fleetCardMain);
    TEMPLATE_FIELD(FleetCard*, fleetCardRight);
    TEMPLATE_FIELD(VuskText*, textUnlockedUnitsCount);
    TEMPLATE_FIELD(VuskText*, textOperatorName);
    /// From 0 (gone) to 1 (there), at an even pace.
    TEMPLATE_STATE(double, presence);

    // Over a card's distance from the middle. The ends of the scale add up to 1, since a side card
    // takes what the curve leaves.
    AnimationCurve curveCardFadeScale{{0, 0.6}, {1, 0.4}};
    AnimationCurve curveCardFadeAlpha{{0, 1}, {1, 0.6}};
    AnimationCurve curveGradientAngle{{0, 20}, {1, 80}};

    std::vector<std::string> unitNames;
    PlayerInfoRef playerInfo;
    int cardIndex = 0;
    int animationTargetIndex = 0;
    bool isHeld = false;
    std::optional<double> dragBeginX;
    double dragProgress = 0;
    RoutineHandle slide;
    TweenHandle fade;
};

}  // namespace vusk
