#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class PlayAreasController;
class VuskButton;
class VuskText;

/// Names the selected play area between two arrows, over a dot for each area. Its owner decides
/// where the arrows lead.
class ManagerAreaNavigation : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateUI(int selectedPlayArea);
    void SetAreaCounts(int currentIndex, int count);

    const std::string& AreaName() const { return areaName; }
    void SetAreaName(std::string value);
    bool IsFirstAreaSelected() const { return isFirstAreaSelected; }
    bool IsLastAreaSelected() const { return isLastAreaSelected; }
    /// Adds a dot for an area that can still be bought, from the next `UpdateUI` on.
    void SetHasBuildNewArea(bool value) { hasBuildNewArea = value; }

    Event<> OnButtonPreviousArea;
    Event<> OnButtonNextArea;

private:
    void Awake() override;

    Inject<PlayAreasController> playAreasController;
    TEMPLATE_FIELD(VuskButton*, buttonPrevious);
    TEMPLATE_FIELD(VuskButton*, buttonNext);
    TEMPLATE_FIELD(VuskText*, textAreaName);
    TEMPLATE_STATE(int, dotCount);
    TEMPLATE_STATE(int, litDot);

    std::string areaName;
    bool isFirstAreaSelected = false;
    bool isLastAreaSelected = false;
    bool hasBuildNewArea = false;
};

}  // namespace vusk
