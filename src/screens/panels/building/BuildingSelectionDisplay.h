#pragma once

#include <memory>

#include "screens/panels/AbstractSelectionDisplay.h"

namespace vusk {

class LocationHelper;
class PopupHelper;
class VuskButton;
struct PlayerBuilding;

/// The selected building's picture, name and address, with the button that renames it.
class BuildingSelectionDisplay : public AbstractSelectionDisplay {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlayerBuilding(std::shared_ptr<PlayerBuilding> value);

private:
    void Awake() override;
    void UpdateUI();
    std::string Address() const;

    Inject<LocationHelper> locationHelper;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_FIELD(VuskButton*, buttonSetBuildingName);

    std::shared_ptr<PlayerBuilding> playerBuilding;
};

}  // namespace vusk
