#include "screens/panels/hotspot/HotspotCommands.h"

#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/VuskExtensions.h"
#include "screens/main/MainViewMode.h"
#include "screens/panels/CommandsPin.h"
#include "screens/panels/hotspot/HotspotCanvasController.h"
#include "state/records/PlayerHotspot.h"
#include "ui/currency/LevelStars.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"
#include "world/hotspots/HotspotsController.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/OperationsController.h"

namespace vusk {

BuildingType HotspotBuildingDisplay::GetBuildingType() const {
    return ParseEnum<BuildingType>(buildingType.toStdString()).value_or(BuildingType::Hospital);
}

bool HotspotBuildingDisplay::IsNeededBy(const HotspotsData* data) const {
    return data && std::ranges::count(data->buildingtype, GetBuildingType()) > 0;
}

void HotspotBuildingDisplay::SetHotspotsData(const HotspotsData* data) {
    onOffDisplay->SetIsOn(IsNeededBy(data));
}

void HotspotCommands::OnEnable() {
    AbstractSceneCommands::OnEnable();
    hotspotsController->OnDestroyHotspot.Subscribe(
        this, [this](const std::shared_ptr<PlayerHotspot>& hotspot) {
            if (hotspot == playerHotspot) InvokeDismiss();
        });
}

void HotspotCommands::OnDisable() {
    AbstractSceneCommands::OnDisable();
    hotspotsController->OnDestroyHotspot.Unsubscribe(this);
}

void HotspotCommands::Show() {
    AbstractSceneCommands::Show();
    ChangeMainViewMode(MainViewMode::HotspotCommands);
}

void HotspotCommands::InvokeDismiss() {
    hotspotCanvasController->Dismiss();
}

SceneObject* HotspotCommands::GetSceneObject() const {
    return sceneHotspot;
}

void HotspotCommands::SetSceneHotspot(SceneHotspot* value) {
    sceneHotspot = value;
    // What a tap on the finished hotspot will pay.
    if (value) rewardDisplay->SetAllRewards({{CurrencyType::EMeralds, value->EmeraldsBonus()}});
    SetPlayerHotspot(value ? value->playerHotspot : nullptr);
    UpdateUI();
}

void HotspotCommands::SetPlayerHotspot(std::shared_ptr<PlayerHotspot> value) {
    playerHotspot = std::move(value);
    if (!playerHotspot) return;
    const HotspotsData* data = playerHotspot->data.get();
    const std::string title = "HS_TITLE_" + (data ? data->id : "");
    VuskExtensions::Localize(title, "Hotspots", textDescription);  // For the reading direction.
    textDescription->SetTerm("Hotspots/" + title);

    const int finished = playerHotspot->finishedOpsCount;
    const int needed = operationsController->MaxOpsPerHotspot();
    imageProgress->SetAmount(static_cast<double>(finished) / needed);
    textProgress->SetText(fmt::format("{}/{}", finished, needed));

    for (HotspotBuildingDisplay* badge : buildingDisplays)
        badge->SetActive(badge->IsNeededBy(data));
}

void HotspotCommands::UpdateUI() {
    if (!playerHotspot) return;
    commandsPin->Initialize(playerHotspot->IsFallbackLocation(), playerHotspot->coords,
                            playerHotspot->streetName, sceneHotspot);
}

}  // namespace vusk

#include "moc_HotspotCommands.cpp"
