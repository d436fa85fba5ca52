#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"
#include "ui/labels/ClickableVuskLabelBonus.h"

namespace vusk {

class OperationsController;
struct PlayerHotspot;

/// The label of a hotspot: how many of its operations are done, and at the end its reward.
class HotspotLabel final : public AbstractVuskLabel {
public:
    explicit HotspotLabel(std::shared_ptr<PlayerHotspot> record);

    std::vector<SnapTargetId> SnapTargets() const override;
    void OnCheckHotspotTutorialSelectable() override;

    std::string_view TemplateName() const override { return "HotspotLabel"; }
    float Progress() const;
    const ClickableVuskLabelBonus& Bonus() const { return clickableVuskLabelBonus; }

    const std::shared_ptr<PlayerHotspot> playerHotspot;

private:
    void Update() override;

    Inject<OperationsController> operationsController;

    ClickableVuskLabelBonus clickableVuskLabelBonus;
};

}  // namespace vusk
