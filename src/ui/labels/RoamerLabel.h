#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

class SeasonSkinController;
class TutorialInteractionController;
struct PlayerRoamer;

/// The label of the ice-cream truck, in the season's skin: grey once it has been visited, and until
/// then with the time that it will stay.
class RoamerLabel final : public AbstractVuskLabel {
public:
    explicit RoamerLabel(std::shared_ptr<PlayerRoamer> record);

    /// "02:05"; it stops at "00:00".
    static std::string SecondsToCountdownText(int seconds);
    /// None before the truck's first stop.
    static std::optional<std::string> CountdownOf(const PlayerRoamer& roamer);

    std::string_view TemplateName() const override { return "RoamerLabel"; }
    std::string DebugText() const override;
    std::string_view Sprite() const;
    std::optional<std::string> IdleCountdown() const;

    const std::shared_ptr<PlayerRoamer> playerRoamer;

private:
    void Awake() override;
    float AlphaForZoom(float zoom) const override;
    /// Only while a tap on it does something: above the stations, it must not swallow taps meant
    /// for them.
    bool CanClickLabel() const override;
    /// Takes the icons of the season's skin; without one it keeps those it has.
    void RedrawIcons();

    Inject<SeasonSkinController> seasonSkinController;
    Inject<TutorialInteractionController> tutorialInteractionController;
    std::string icon = "world/ice_cream_truck";
    std::string iconDisabled = "world/ice_cream_truck_disabled";
};

}  // namespace vusk
