#pragma once

#include "ui/kit/TabMenuContent.h"

namespace vusk {

class ManagerAreaNavigation;
class PlayAreasController;

/// A tab of the manager. All of them show the play area that is selected on the map, and their
/// arrows change that selection.
class AbstractManagerContent : public TabMenuContent {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // An override calls these.
    void OnTabMenuAwake() override;
    void OnEnter() override;
    virtual void OnUpdateUIArea();

    int SelectedPlayArea() const;

protected:
    Inject<PlayAreasController> playAreasController;
    TEMPLATE_FIELD(ManagerAreaNavigation*, areaNavigation);

private:
    void SwitchArea(int step);
};

}  // namespace vusk
