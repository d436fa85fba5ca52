/*
 * Adds a daily free bundle above the store's bundles and hides it once it is claimed. The daily
 * row is made before the store's rows, and its state is checked on entering and after its video
 * ad. If it was claimed since the tab was entered, it shrinks away while the rows below slide up.
 */
#include "backend/shop/tabs/ShopContentBundles.h"

#include "backend/shop/ShopController.h"
#include "backend/shop/items/ShopItemDailyFreeBundle.h"
#include "core/hub/GameController.h"
#include "core/system/FrameRateController.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"

namespace vusk {

namespace {

constexpr double CollapseSeconds = 0.5;

}  // namespace

bool ShopContentBundles::HasUnclaimedDailyFreeBundle() const {
    const auto& saveGame = gameController->GetSaveGame();
    return saveGame && saveGame->hasUnclaimedDailyFreeBundle;
}

void ShopContentBundles::CreateShopItems() {
    // This method runs again with each refresh until the store has given rows, so the daily row
    // needs its own check against being made twice.
    if (!dailyFreeBundle) {
        Item item;
        item.id = ShopController::DailyFreeBundleId;
        dailyFreeBundle =
            qobject_cast<ShopItemDailyFreeBundle*>(CreateAndAddRow(*dailyRowTemplate, item, false));
        if (dailyFreeBundle)
            dailyFreeBundle->OnAfterShowVideoAd.Subscribe(this,
                                                          &ShopContentBundles::UpdateDailyRow);
        UpdateDailyRow();
    }
    ShopContentBackendItems::CreateShopItems();
}

void ShopContentBundles::OnEnter() {
    ShopContentBackendItems::OnEnter();
    // Taken after the base call, which may already create the daily row. On entering, both states
    // are then equal, so the row is shown or hidden without animation.
    wasUnclaimedOnEnter = HasUnclaimedDailyFreeBundle();
    UpdateDailyRow();
}

void ShopContentBundles::UpdateDailyRow() {
    if (!dailyFreeBundle) return;
    const bool isUnclaimed = HasUnclaimedDailyFreeBundle();
    Log::Info("Daily free bundle unclaimed on entering: {}, now: {}", wasUnclaimedOnEnter,
              isUnclaimed);
    // Ends a collapse that is still running before the scale is reset, so the two do not compete
    // for it.
    collapse.Complete();
    dailyFreeBundle->setScale(1);
    if (wasUnclaimedOnEnter && !isUnclaimed) CollapseDailyRow();
    else dailyFreeBundle->SetActive(isUnclaimed);
}

void ShopContentBundles::CollapseDailyRow() {
    const auto requestFrames = [this](bool value) {
        frameRateController->RequestAnimationUpdateRate(this, value,
                                                        FrameRateRequest::HighFrameRate);
    };
    requestFrames(true);

    // The layout leaves the rows alone until the daily one is hidden, which puts them where they
    // are.
    Tween tween = Tween::To(1, 0, CollapseSeconds,
                            [this](double scale) { dailyFreeBundle->setScale(scale); });
    std::optional<double> distance;
    for (ShopItemBackendItem* row : shopItems) {
        if (row == dailyFreeBundle || !row->IsActiveSelf()) continue;
        // The first active row sets the distance for all. With the daily row at 0 and others at
        // 120 and 240, the distance is 120 and they move to 0 and 120.
        if (!distance) distance = row->y() - dailyFreeBundle->y();
        tween.With(Tween::To(row->y(), row->y() - *distance, CollapseSeconds,
                             [row](double y) { row->setY(y); }));
    }
    tween.OnComplete([this, requestFrames] {
        dailyFreeBundle->SetActive(false);
        requestFrames(false);
    });
    collapse = tween.Play(this);
}

}  // namespace vusk

#include "moc_ShopContentBundles.cpp"
