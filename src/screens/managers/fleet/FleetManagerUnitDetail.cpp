/*
 * Draws a tile for one of the player's units or for a parking lot, with the build time that goes
 * with it. The tile's setters store what it stands for, and UpdateUI passes that on to the state
 * symbol and the time display. The time display checks ten times a second whether it should still
 * show.
 */
#include "screens/managers/fleet/FleetManagerUnitDetail.h"

#include "core/time/VuskDateTime.h"
#include "foundation/util/RecordExtensions.h"
#include "foundation/util/VuskExtensions.h"
#include "screens/managers/fleet/FleetUnitState.h"
#include "screens/panels/Repeat.h"
#include "state/records/PlayerUnit.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void FleetManagerUnitBuildDuration::SetPurchaseTime(std::shared_ptr<IPurchaseTime> value) {
    purchaseTime = std::move(value);
    if (!purchaseTime) return;
    textUpgradeDuration->SetMarkup(
        VuskExtensions::ToUpgradeTimeUtcLeftStringShort(purchaseTime->PurchaseTimeFinishUtc()));
    // The fill is what remains: a quarter done gives 0.75. The timer doesn't renew it or the text,
    // as UpdateUI only switches visibility.
    imageBuildTime->SetAmount(1 - VuskExtensions::GetBuildProgressFloat(*purchaseTime));
    UpdateUI();
}

void FleetManagerUnitBuildDuration::OnEnable() {
    constexpr double RefreshSeconds = 0.1;
    StartRoutine(Repeat(RefreshSeconds, [this] { UpdateUI(); }));
}

void FleetManagerUnitBuildDuration::UpdateUI() {
    if (!purchaseTime) return;
    const DateTime now = VuskDateTime::UtcNow();
    goBuildDuration->setVisible(VuskDateTime::IsSystemTimeValid() &&
                                purchaseTime->PurchaseTimeStartUtc() <= now &&
                                now < purchaseTime->PurchaseTimeFinishUtc());
}

void FleetManagerUnitDetail::SetPlayerUnit(std::shared_ptr<PlayerUnit> value) {
    playerUnit = std::move(value);
    if (playerUnit) SetUnitsData(playerUnit->GetData());
    UpdateUI();
}

void FleetManagerUnitDetail::SetParkingLot(std::shared_ptr<PlayerBuilding> building,
                                           std::shared_ptr<IPurchaseTime> time) {
    // Nothing here sets this back, so a tile that has become a lot stays one.
    Publish(isParkingLot, true);
    playerBuilding = std::move(building);
    purchaseTime = std::move(time);
    UpdateUI();
}

void FleetManagerUnitDetail::SetState(VisualState value) {
    constexpr double DimmedAlpha = 0.5;
    constexpr double FadeSeconds = 0.15;
    fade.Kill();
    // Starts at the opacity reached so far, so a quick change of selection doesn't make the tile
    // flash.
    fade = Tween::To(opacity(), value == VisualState::Inactive ? DimmedAlpha : 1, FadeSeconds,
                     [this](double alpha) { setOpacity(alpha); })
               .Play(this);
    SetIsHighlighted(value == VisualState::Highlighted);
}

void FleetManagerUnitDetail::UpdateUI() {
    fleetUnitStateDisplay->SetActive(!IsLocked() && !isParkingLot);
    buildDuration->SetActive(!IsLocked());
    fleetUnitStateDisplay->SetPlayerUnit(playerUnit);
    // A unit serves as its own purchase time, while a lot uses the one it was given.
    buildDuration->SetPurchaseTime(isParkingLot ? purchaseTime : playerUnit);
}

}  // namespace vusk

#include "moc_FleetManagerUnitDetail.cpp"
