#pragma once

#include <memory>

#include "screens/panels/AbstractSelectionDisplay.h"

namespace vusk {

class PlayerStatsController;
class PopupHelper;
class VuskButton;
struct PlayerUnit;

/// The selected unit's picture, call name and type, with the button that renames it.
class UnitSelectionDisplay : public AbstractSelectionDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A unit without a call name gets one, and keeps it.
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value);

private:
    void Awake() override;
    void UpdateUI();
    void OnNameChanged();

    Inject<PlayerStatsController> playerStatsController;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_FIELD(VuskButton*, buttonSetUnitName);

    std::shared_ptr<PlayerUnit> playerUnit;
};

}  // namespace vusk
