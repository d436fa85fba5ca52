/*
 * Brings a test to the map with the store loaded, then offers lookups, taps and gifts of currency
 * for use in the shop. SetUp has to wait for the store and the map first, because the helpers
 * reach straight into the controller, the main view and the saved game. The helpers that tap or
 * open a tab let the game run on before they return, so the next check finds the screen at rest.
 */
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopController.h"
#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItem.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestWorld.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {

/// A played profile whose store has loaded, and the steps of a visit to the shop.
class ShopFixture : public testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        // Keeps the account hint from coming up over a visit; AnAccountIsSuggestedOnce sets it
        // back to false to see it.
        world.Saved().isOptionalRegistrationHintShown = true;
        ASSERT_TRUE(world.RunUntil([&] { return world.Get<IShop>().IsInitialized(); }));
        world.WaitForMap();
    }

    ShopController& Shop() { return world.Get<ShopController>(); }
    MainView& Main() { return *world.Hub().GetMainView(); }
    std::int64_t Balance(CurrencyType currency) {
        return world.Saved().inventory.GetCurrencyAmount(currency);
    }
    bool IsPopupOpen() { return world.Get<PopupHelper>().IsAnyPopupVisible(); }

    /// On the device and on the backend.
    void Give(CurrencyType currency, int amount) {
        (*world.server)
            ->Admin()
            .GrantCurrency(world.PlayerId(), VUSKCurrencies::GetString(currency), amount);
        // The grant above changes only the backend's balance, so the saved inventory is raised by
        // the same amount to keep the two equal.
        world.Saved().inventory.CollectVirtualCurrency(currency, amount);
    }

    void Open(ShopItemCategory category) {
        Main().OpenShop(category, HowShopWasEntered::MainButton);
        Settle();
    }

    void Settle() { world.Run(0.6); }

    ShopItem& Row(const std::string& id) {
        for (ShopItem* row : FindAllBelow<ShopItem>(*Main().GetShopView()))
            if (row->Id() == id) return *row;
        // Thrown instead of returning null, so callers can use the reference without a check.
        throw std::out_of_range(id);
    }

    VuskButton* ButtonOf(const std::string& id, const char* name = "buy") {
        for (VuskButton* button : FindAllBelow<VuskButton>(Row(id)))
            if (button->objectName() == name) return button;
        return nullptr;
    }

    void Tap(const QQuickItem* item) {
        world.Tap(item);
        Settle();
    }

    void TapText(std::string_view text) {
        world.TapText(text);
        Settle();
    }

    void DoubleTap(const QQuickItem* item) {
        ASSERT_TRUE(item);
        // Taken before the first tap, which may close or move the item; the second tap then lands
        // on the same spot, with no settling between the two.
        const QPointF position = CanvasCentreOf(*item);
        world.Tap(item);
        world.Tap(position);
        Settle();
    }

    TestWorld world;
};

}  // namespace vusk::test
