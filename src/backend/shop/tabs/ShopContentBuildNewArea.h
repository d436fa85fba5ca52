#pragma once

#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class VuskButton;
class VuskImage;
class VuskText;
enum class BuildingType;

/// One of the buildings with which a new area can begin.
class NewAreaBuildingButton : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    BuildingType GetBuildingType() const;

    Event<BuildingType> OnClick;

private:
    void Start() override;

    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskButton*, button);
    TEMPLATE_FIELD(VuskImage*, imageBuilding);
    /// The type's name, such as "Hospital".
    TEMPLATE_FIELD(QString, buildingType);
};

/// Lets the player choose the first building of a new area, among the buttons inside it.
class ShopContentBuildNewArea : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    std::optional<BuildingType> SelectedBuilding() const { return selectedBuilding; }
    void SetSelectedBuilding(std::optional<BuildingType> value);

    Event<> OnSelectedBuildingChanged;

private:
    void Start() override;
    void OnEnable() override { SetSelectedBuilding({}); }

    /// Its term takes "BUILDING".
    TEMPLATE_FIELD(VuskText*, textSelectedBuilding);

    std::optional<BuildingType> selectedBuilding;
};

}  // namespace vusk
