/*
 * Tracks each opening of a shop tab and finds a row's position by its id. Both rest on
 * FindItemIds, which the concrete tab supplies.
 */
#include "backend/shop/tabs/ShopTabContent.h"

#include <QQmlComponent>
#include <algorithm>

#include "backend/shop/ShopController.h"
#include "backend/shop/items/ShopItem.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "services/tracking/TrackingController.h"

namespace vusk {

void ShopTabContent::OnEnter() {
    if (gameController->IsGameLoaded())
        CommonExtensions::InvokeDelayedByFrames(*coroutineRunner,
                                                Guard(this, [this] { TrackPageOpen(); }));
}

void ShopTabContent::TrackPageOpen() {
    trackingController->TrackShopPageOpen(ItemCategory(), FindItemIds(), "",
                                          shopController->GeneratePageViewId());
}

int ShopTabContent::FindItemIndex(const std::string& shopItemId) const {
    const std::vector<std::string> ids = FindItemIds();
    const auto found = std::ranges::find(ids, shopItemId);
    // With ids a, b and c, looking for c gives 2. If an id occurs twice, the first position
    // counts.
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

int ShopTabContent::FindItemIndex(const ShopItem& shopItem) const {
    return FindItemIndex(shopItem.Id());
}

}  // namespace vusk

#include "moc_ShopTabContent.cpp"
