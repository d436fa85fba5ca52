#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

struct PlayerUnit;

/// The label of a unit. It is hidden while the unit stands in its building, and shrinks away while
/// it works, since the operation's label shows it then.
class UnitLabel final : public AbstractVuskLabel {
public:
    explicit UnitLabel(std::shared_ptr<PlayerUnit> record);

    bool IsContainerActiveInHierarchy() const;
    /// 1 on the road, 0 at work.
    float AnimationLocalScale() const { return animationScale; }

    std::vector<SnapTargetId> SnapTargets() const override;
    void OnCheckHotspotTutorialSelectable() override;

    std::string_view TemplateName() const override { return "UnitLabel"; }
    bool IsShown() const override;
    std::string DebugText() const override;
    const std::string& Sprite() const { return sprite; }

    const std::shared_ptr<PlayerUnit> playerUnit;

private:
    void Awake() override;
    void LateUpdate() override;
    float AlphaForZoom(float zoom) const override;
    /// A step that is about the operation or the station under a unit lets taps through to them.
    bool CanClickLabel() const override;

    std::string sprite;
    float animationScale = 1;
};

}  // namespace vusk
