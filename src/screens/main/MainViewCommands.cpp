/*
 * Shows the bottom panels that belong to a mode and hides the others. ChangeViewMode only switches
 * panels on or off, while the handler that Awake attaches to each panel does the sliding. Start
 * initializes the panels that Awake has collected, so Awake must run first.
 */
#include "screens/main/MainViewCommands.h"

#include "core/hub/GameController.h"
#include "screens/main/MainView.h"
#include "screens/panels/PatrolCommands.h"
#include "screens/panels/PlaceAreasCommands.h"
#include "screens/panels/PlayAreaCommands.h"
#include "screens/panels/PurchaseCommands.h"
#include "screens/panels/VerifyPlacementCommands.h"
#include "screens/panels/building/BuildingCommands.h"
#include "screens/panels/building/BuildingUpgradeCommands.h"
#include "screens/panels/unit/UnitCommands.h"

namespace vusk {
namespace {

bool IsOneOf(MainViewMode mode, std::initializer_list<MainViewMode> modes) {
    return std::ranges::find(modes, mode) != modes.end();
}

}  // namespace

void MainViewCommands::Awake() {
    commands = FindAllBelow<AbstractMainViewCommands>(*this);
    for (AbstractMainViewCommands* panel : commands)
        panel->OnBeforeSetActive.Subscribe(this, &MainViewCommands::OnBeforeSetActive);
    buildingUpgradeCommands->OnButtonClose.Subscribe(this, [this] {
        // Closing the upgrade panel leads back to the building's panel, not to the normal mode.
        gameController->GetMainView()->ChangeViewMode(MainViewMode::BuildingCommands);
    });
}

void MainViewCommands::Start() {
    for (AbstractMainViewCommands* panel : commands) panel->Initialize();
}

void MainViewCommands::ChangeViewMode(MainViewMode mode) {
    using Mode = MainViewMode;
    const bool isPurchaseMode =
        IsOneOf(mode, {Mode::Normal, Mode::SpawnBuilding, Mode::SpawnUnit, Mode::InspectPOI});

    patrolCommands->SetActive(mode == Mode::SetPatrolRoute);
    // Accept is locked again at each mode change, so a patrol always begins without a usable
    // Accept button.
    patrolCommands->SetIsButtonAcceptInteractable(false);
    purchaseCommands->SetActive(isPurchaseMode);
    // Normal shows both the purchase and the play area panel, SelectUnitForOperation only the
    // latter.
    playAreaCommands->SetActive(isPurchaseMode || mode == Mode::SelectUnitForOperation);
    unitCommands->SetActive(mode == Mode::UnitCommands);
    buildingCommands->SetActive(mode == Mode::BuildingCommands);
    buildingUpgradeCommands->SetActive(mode == Mode::BuildingUpgradeCommands);
    placeAreasCommands->SetActive(mode == Mode::RequestNewPlayArea);
    // RequestNewPlayArea needs two panels at once: this one for the answer and placeAreasCommands
    // for the count.
    verifyPlacementCommands->SetActive(IsOneOf(
        mode,
        {Mode::VerifySpawnBuildingPosition, Mode::ConfirmStartLocation, Mode::RequestNewPlayArea}));
}

void MainViewCommands::OnBeforeSetActive(bool value, AbstractMainViewCommands& panel) {
    panel.SlideTo(value, fadeInCurve);
}

}  // namespace vusk

#include "moc_MainViewCommands.cpp"
