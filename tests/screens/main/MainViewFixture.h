#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {

/// A geocoder that answers when the test says so.
struct HeldGeocoder : IReverseGeocodingService {
    static VuskLocationFeatures Town(std::string code = "GB") {
        return {"Alderbridge", "Old Town", "england", "united kingdom", std::move(code)};
    }

    void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                bool /*forceEnglishLanguage*/) override {
        waiting.emplace_back(coords, std::move(callback));
    }

    /// Answers the newest search with a road that many degrees from it.
    void Answer(const VuskLocationFeatures& features = Town(), Vector2d offset = {}) {
        ASSERT_FALSE(waiting.empty()) << "Nothing was searched for.";
        const auto [coords, callback] = waiting.back();
        waiting.pop_back();
        callback(VuskLocation(coords + offset, "Mill Lane"), features);
    }

    std::vector<std::pair<Vector2d, Callback>> waiting;
};

/// The map of a returning player with a fire station and one engine, and nothing else going on.
class MainViewFixture : public testing::Test, public TestWorld {
protected:
    using Mode = MainViewMode;

    MainViewFixture() {
        rebind = [this](ServiceContainer& services) {
            services.BindInstance<IReverseGeocodingService>(geocoder);
        };
        Begin();
        AddUnit(AddBuilding(BuildingType::Firestation));
        Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        WaitForMap();
        Wait(1);  // The camera's flight.
        geocoder.waiting.clear();
    }
    ~MainViewFixture() override { Kill(); }

    MainView& View() { return *Hub().GetMainView(); }
    Mode CurrentMode() { return View().GetMainViewMode(); }
    /// By default long enough for a panel to slide.
    void Wait(double seconds = 0.6) { TestWorld::Run(seconds); }

    /// Brings the place to the middle of the screen and taps it.
    void TapMap(Vector2d coords) {
        Wait();
        Get<SlippyMap>().SetCenter(coords);
        Get<SlippyMap>().SetZoom(17);
        Step(2);
        const Vector2d point =
            Get<MapCamera>().WorldToCanvas(Get<IVuskMap>().GeoToWorldPosition(coords)).value();
        Tap(QPointF(point.x, point.y));
        Wait();
    }

    /// Two quick taps on the text of a term, as an impatient player gives them.
    void DoubleTap(std::string_view term) {
        QQuickItem* item = FindText(Localization::Translate(term));
        ASSERT_TRUE(item) << term;
        const QPointF place = CanvasCentreOf(*item);
        Tap(place);
        Tap(place);
        Wait(1);
    }

    void BuyBuilding(BuildingType type) {
        View().RequestSpawnBuilding(
            Get<ShopController>().AddToInventory(type, InventoryAddReason::Purchase, 0));
    }

    HeldGeocoder geocoder;
};

}  // namespace vusk::test
