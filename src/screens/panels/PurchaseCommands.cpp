/*
 * Offers the next purchase that waits to be placed, and tracks presses of the shop button. A
 * change of area, or the panel becoming active, leads to UpdateUI, which asks FindNextPurchase
 * what to show and adapts the inventory button to the main view's mode. The pulse and the bump
 * both animate the scale of that same button.
 */
#include "screens/panels/PurchaseCommands.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopController.h"
#include "backend/shop/ShopView.h"
#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "platform/net/Json.h"
#include "progression/hints/UnlockHintsController.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewMode.h"
#include "screens/main/ViewButton.h"
#include "services/tracking/ITracking.h"
#include "state/records/UnplacedPurchase.h"
#include "tutorial/TutorialControls.h"
#include "ui/VuskSelection.h"
#include "ui/currency/BuildingOrUnitIcon.h"

namespace vusk {
namespace {

constexpr double PlacingScale = 1.1;
constexpr double HighlightSeconds = 1.5;
constexpr double ShineSeconds = 3;

}  // namespace

void PurchaseCommands::Awake() {
    TutorialControls::Bind(*buttonPlacePurchase, UserInteraction::ClickInventory, this, [this] {
        // The area is read at the click, not when the button is bound.
        shopController->RequestPlacePurchase(playAreasController->CurrentSelectedPlayArea());
    });
    UISnapTarget::AddTo(*buttonPlacePurchase, SnapTargetId::InventoryButton);
    buttonShop->AddOnClickListener(this, &PurchaseCommands::OnButtonShop);
    shopController->OnBuildingAddedFromRelocate.Subscribe(this, &PurchaseCommands::BumpAndShine);
    playAreasController->OnPlayAreaChanged.Subscribe(this, &PurchaseCommands::OnPlayAreaChanged);
    goShine->setVisible(false);
}

void PurchaseCommands::OnDisable() {
    // Disabling the panel in the middle of a shine must not leave it visible for the next time.
    goShine->setVisible(false);
}

void PurchaseCommands::OnSetActive(bool value) {
    if (value) UpdateUI();
}

void PurchaseCommands::OnPlayAreaChanged(int area) {
    UpdateUI();
    // A negative area still refreshes the button but does not pulse it.
    if (area >= 0) HighlightInventory();
}

void PurchaseCommands::OnButtonShop() {
    if (buttonShop->IsLocked()) return;
    tracking->TrackEvent("OpenShop", {{"How", EnumName(HowShopWasEntered::MainButton)}});
    ShopView* shop = GetMainView()->GetShopView();
    // The bundles tab is chosen only while a free daily bundle is hinted at; otherwise the shop
    // keeps its own tab.
    if (shop && unlockHintsController->HasDailyFreeBundleHint())
        shop->ChangeToTab(ShopItemCategory::Bundles);
}

std::shared_ptr<UnplacedPurchase> PurchaseCommands::FindNextPurchase() const {
    auto purchases =
        shopController->FindUnplacedPurchases(playAreasController->CurrentSelectedPlayArea());
    // Purchases bound to no area come after those of the selected area, which thus go first.
    std::ranges::copy(shopController->FindPurchasesWithoutArea(), std::back_inserter(purchases));
    const auto& beingPlaced = VuskSelection::Current().spawnPurchase;
    // The building in hand may be missing from both lists. With A waiting and P in hand the list
    // becomes P, A and P is shown; if P is already listed it keeps its place.
    if (gameController->IsBuildingSpawnMode() && std::ranges::count(purchases, beingPlaced) == 0)
        purchases.insert(purchases.begin(), beingPlaced);
    // The selection may hold no purchase, and the insertion above would then have put a null in
    // front.
    std::erase(purchases, nullptr);
    return purchases.empty() ? nullptr : purchases.front();
}

void PurchaseCommands::UpdateUI() {
    if (!GetSaveGame() || !GetMainView()) return;
    const auto next = FindNextPurchase();
    buttonPlacePurchase->SetActive(next != nullptr);
    if (next && next->itemCategory == ShopItemCategory::Units) {
        buildingOrUnitIcon->SetUnit(next->itemId);
    } else if (next && next->itemCategory == ShopItemCategory::Buildings) {
        // Without a known building type the icon keeps its last picture.
        if (const auto type = next->GetBuildingType())
            buildingOrUnitIcon->SetBuilding(*type, false);
    }

    const MainViewMode mode = GetMainView()->GetMainViewMode();
    const bool isPlacing = mode == MainViewMode::SpawnBuilding || mode == MainViewMode::SpawnUnit;
    // While something is being placed the button is enlarged and highlighted but takes no press,
    // so a second placement can't be started from it.
    buttonPlacePurchase->SetButtonInteractable(!isPlacing);
    buttonPlacePurchase->setScale(isPlacing ? PlacingScale : 1);
    goInventoryHighlight->setVisible(isPlacing);
}

Tween PurchaseCommands::ScaleInventory(const AnimationCurve& curve, double seconds) {
    // Linear, so that the curve alone shapes the motion. The curve is captured by copy, as the
    // tween runs on after this call.
    return Tween::To(0, 1, seconds,
                     [this, curve](double progress) {
                         buttonPlacePurchase->setScale(curve.Evaluate(progress));
                     })
        .Eased(Ease::Linear);
}

void PurchaseCommands::HighlightInventory() {
    // Two pulses at once would both write the button's scale.
    highlight.Kill();
    highlight = ScaleInventory(animationInventoryHighlight, HighlightSeconds).Play(this);
}

void PurchaseCommands::BumpAndShine() {
    // With the default options the bump starts after 0.25 s and ends at 0.75 s; the shine then
    // stays until about 3.75 s.
    ScaleInventory(curveBumpInventory, durationBump)
        .Delayed(delayBeforeBump)
        .Then(Tween::Call([this] { goShine->setVisible(true); }))
        .Then(Tween::Wait(ShineSeconds))
        .OnComplete([this] { goShine->setVisible(false); })
        .Play(this);
}

}  // namespace vusk

#include "moc_PurchaseCommands.cpp"
