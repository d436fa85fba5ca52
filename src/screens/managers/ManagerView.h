#pragma once

#include "ui/views/VuskView.h"

namespace vusk {

class TabMenu;

/// The frame of the manager screens, with a tab each for the fleet, the operations and the areas.
class ManagerView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    void OpenAreasManager();

private:
    void OnShow() override;

    TEMPLATE_FIELD(TabMenu*, tabMenu);
};

}  // namespace vusk
