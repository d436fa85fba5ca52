/*
 * Lets the player pick one building type from a set of buttons. Each button parses its type from
 * the template and raises OnClick with it; the surrounding widget stores the choice, dims the
 * other buttons, renames the label and tells its listeners. Enabling the widget clears the choice.
 */
#include "backend/shop/tabs/ShopContentBuildNewArea.h"

#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Localization.h"
#include "state/records/BuildingType.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

namespace {

constexpr double UnselectedOpacity = 0.5;

}  // namespace

BuildingType NewAreaBuildingButton::GetBuildingType() const {
    // There is no fallback, so the template's text has to name a BuildingType.
    return ParseEnum<BuildingType>(buildingType.toStdString()).value();
}

void NewAreaBuildingButton::Start() {
    button->AddOnClickListener(this, [this] { OnClick(GetBuildingType()); });
    if (const BuildingConfig* config = gameConfig->buildingsConfig.FindConfig(GetBuildingType()))
        imageBuilding->SetSprite(config->iconSpriteWithColor);
}

void ShopContentBuildNewArea::Start() {
    for (auto* button : FindAllBelow<NewAreaBuildingButton>(*this))
        button->OnClick.Subscribe(this, &ShopContentBuildNewArea::SetSelectedBuilding);
}

void ShopContentBuildNewArea::SetSelectedBuilding(std::optional<BuildingType> value) {
    selectedBuilding = value;
    // With Hospital chosen, its button gets 1 and the others 0.5. With no choice all get 1.
    for (auto* button : FindAllBelow<NewAreaBuildingButton>(*this))
        button->setOpacity(!value || button->GetBuildingType() == value ? 1 : UnselectedOpacity);
    textSelectedBuilding->SetParameterValue(
        "BUILDING",
        value ? Localization::Translate(EnumName(*value)) : Localization::Translate("Shop/None"));
    // The event carries no value, so selectedBuilding has to be set before listeners read it.
    OnSelectedBuildingChanged();
}

}  // namespace vusk

#include "moc_ShopContentBuildNewArea.cpp"
