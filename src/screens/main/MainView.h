#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "map/geocoding/VuskLocationFeatures.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "screens/main/MainViewMode.h"

namespace vusk {

struct UnplacedPurchase;
enum class BuildingType;
enum class HowShopWasEntered;
enum class ShopItemCategory;

/// The map screen.
/// Placeholder: it shows nothing and stays in its normal mode.
class MainView : public Behaviour {
public:
    void OpenShop(ShopItemCategory /*category*/, HowShopWasEntered /*howShopWasEntered*/) {}
    void ChangeToNormal() {}
    void RequestSpawnUnit(const std::shared_ptr<UnplacedPurchase>& /*purchase*/) {}
    void RequestSpawnBuilding(const std::shared_ptr<UnplacedPurchase>& /*purchase*/) {}
    void PlaceNewBuildingInternal(Vector2d /*spawnCoords*/, int /*playArea*/,
                                  const VuskLocation& /*location*/,
                                  const std::optional<VuskLocationFeatures>& /*features*/) {}
    void OpenSettingsFromShop() {}
    void ChangeViewMode(MainViewMode /*mode*/) {}
    void OnMouseOverLockedBuildingArea() {}
    bool IsInSubmenu() const { return false; }
    MainViewMode GetMainViewMode() const { return MainViewMode::Normal; }

    /// Placeholder: the player cannot pick places yet, so a request is never answered.
    void RequestPlayAreaLocation(
        int /*count*/, bool /*isHomebaseRelocation*/,
        std::function<void(const std::vector<VuskLocationWithFeatures>&)> /*onSuccess*/,
        std::function<void()> /*onError*/) {}
    const std::vector<VuskLocationWithFeatures>& AreaLocations() const { return areaLocations; }
    std::optional<Vector2d> NewAreaLocation() const { return newAreaLocation; }
    void SetNewAreaLocation(std::optional<Vector2d> value) {
        newAreaLocation = value;
        OnNewAreaLocationChanged();
    }

    Event<bool> OnSetTransparentForLoading;
    Event<MainViewMode> OnViewModeChanged;
    Event<BuildingType, Vector2d> OnSpawnBuildingPreview;
    Event<> OnClearBuildingPreview;
    Event<> OnAreaCoordsChanged;
    Event<> OnNewAreaLocationChanged;

    std::vector<VuskLocationWithFeatures> areaLocations;

private:
    std::optional<Vector2d> newAreaLocation;
};

}  // namespace vusk
