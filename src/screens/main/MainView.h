#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/geocoding/VuskLocationFeatures.h"
#include "screens/main/MainViewMode.h"
#include "screens/settings/SettingsSection.h"
#include "ui/views/VuskView.h"

namespace vusk {

class AvatarView;
class MainAchievementDisplay;
class MainViewCommands;
class MainViewHud;
class SceneBuilding;
class SceneObject;
class SceneOperation;
class SceneUnit;
class SettingsView;
class ShopView;
struct PlayerBuilding;
struct PlayerPatrol;
struct PlayerUnit;
struct UnitsData;
struct UnplacedPurchase;
enum class BuildingType;
enum class HowShopWasEntered;
enum class ShopItemCategory;

/// The map screen. It is always in one `MainViewMode`, which decides which panels are shown, which
/// map objects can be tapped and what a tap does. It stays active while another view covers it.
///
/// Itself it switches modes and views. Each other duty is a class beside it, which the rest of the
/// game reaches through the operations here; the lists of map objects are `SceneObjects`.
class MainView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LocationsCallback = std::function<void(const std::vector<VuskLocationWithFeatures>&)>;

    explicit MainView(QQuickItem* parent = nullptr);
    ~MainView() override;

    // Modes; `MainViewModes` applies them to the map objects.
    MainViewMode GetMainViewMode() const { return mainViewMode; }
    /// Without force, asking for the present mode does nothing.
    void ChangeViewMode(MainViewMode mode, bool forceUpdate = false);
    void ChangeToNormal() { ChangeViewMode(MainViewMode::Normal); }
    void ForceRedraw() { ChangeViewMode(mainViewMode, true); }
    bool IsSpawnBuildingMode() const;
    void SetAllObjectsUnselectable();
    bool EnoughUnitsAssignedOrOnTheWay(const SceneOperation& op, const std::string& unitName) const;

    // Selecting: see `MainViewTaps`.
    void OnClickSceneObject(SceneObject* sceneObject);
    void SelectUnit(SceneUnit* unit);
    void SelectBuilding(SceneBuilding* building);
    /// Lets the player pick such a unit on the map. It works only from the normal mode.
    void SelectUnitForOperation(SceneOperation* operation, const std::string& unitName);
    const std::string& UnitNameForOperation() const;
    void OpenBuildingCommands();
    /// Keeps this frame's tap on the map from placing a building.
    void OnMouseOverLockedBuildingArea();

    // Placing buildings and units: see `MainViewPlacement`.
    void RequestSpawnBuilding(const std::shared_ptr<UnplacedPurchase>& purchase);
    void RequestSpawnUnit(const std::shared_ptr<UnplacedPurchase>& purchase);
    /// Places the requested building at once, without checks. Null when none is requested.
    std::shared_ptr<PlayerBuilding> PlaceNewBuildingInternal(
        Vector2d spawnCoords, int playArea, const VuskLocation& location,
        const std::optional<VuskLocationFeatures>& features);
    /// Of the type that was requested last. A blank `guid` means a new one.
    std::shared_ptr<PlayerBuilding> SpawnBuilding(Vector2d coords, int playArea,
                                                  const std::string& guid = {});
    /// Only the tutorial's first unit has no building.
    std::shared_ptr<PlayerUnit> SpawnUnit(Vector2d coords, const UnitsData& data,
                                          const PlayerBuilding* playerBuilding,
                                          const std::string& guid = {});
    void TryAbortSpawnBuildingAndChangeToNormal();
    void TryAbortSpawnUnitAndChangeToNormal();
    void ClearBuildingPreview();
    bool IsSearchingBuildingFeatures() const;

    // Patrols: see `MainViewPatrols`.
    bool IsPatrolRouteMode() const { return mainViewMode == MainViewMode::SetPatrolRoute; }
    /// Switches only between that mode and the normal one.
    void SetIsPatrolRouteMode(bool value);
    void SubmitPatrolRoute();
    void CancelPatrolRoute();
    void AbortPatrolPreview();
    std::shared_ptr<PlayerPatrol> SpawnPatrol(Vector2d coords, PlayerUnit& playerUnit);

    // Picking places: see `MainViewAreas`.
    /// Ask `PlayAreasController` instead, which also locks the cells. The callbacks may be empty.
    void RequestPlayAreaLocation(int count, bool isHomebaseRelocation, LocationsCallback onSuccess,
                                 std::function<void()> onError);
    /// Those accepted in the running or the last request.
    const std::vector<VuskLocationWithFeatures>& AreaLocations() const { return areaLocations; }
    /// Where the pin for the next area stands.
    std::optional<Vector2d> NewAreaLocation() const { return newAreaLocation; }
    void SetNewAreaLocation(std::optional<Vector2d> value);
    bool IsHomebaseRelocation() const;
    void NewPlayAreaError();
    void ConfirmNewStartLocation(bool value);

    // Other views; `ViewNodes` has their names.
    bool IsInSubmenu() const;
    void GraphGoTo(std::string_view node);
    void OpenMainView();
    void OpenAvatar();
    void OpenMasteryMenu();
    void OpenCheatMenu();
    void OpenShop();
    void OpenShop(ShopItemCategory category, HowShopWasEntered how);
    void OpenSettings(SettingsSection section);
    void OpenSettingsFromShop();
    ShopView* GetShopView() const;
    SettingsView* GetSettingsView() const;
    AvatarView* GetAvatarView() const;

    // Its pieces.
    MainViewCommands& Commands() const { return *mainViewCommands; }
    MainViewHud& Hud() const { return *hud; }
    MainAchievementDisplay& AchievementDisplay() const { return *mainAchievementDisplay; }
    bool IsAchievementOnScreen() const;
    bool IsShowingAd() const;
    bool IsDebugCoordsEnabled() const;
    void SetIsDebugCoordsEnabled(bool value);

    // The cheats that a released game leaves without effect.
    void ToggleMainUI() {}
    std::shared_ptr<PlayerBuilding> DebugPlaceNewBuildingInternal(Vector2d /*coords*/,
                                                                  int /*playArea*/) {
        return nullptr;
    }
    std::shared_ptr<PlayerBuilding> DebugPlaceBuilding(Vector2d /*coords*/, int /*playArea*/) {
        return nullptr;
    }

    /// Raised before code opens the shop. It can be subscribed to before the screen exists.
    static Event<>& OnOpenShopFromScript();
    Event<MainViewMode> OnViewModeChanged;
    Event<bool> OnSetTransparentForLoading;
    Event<BuildingType, Vector2d> OnSpawnBuildingPreview;
    Event<> OnClearBuildingPreview;
    Event<> OnAreaCoordsChanged;
    Event<> OnNewAreaLocationChanged;

    std::vector<VuskLocationWithFeatures> areaLocations;

private:
    struct Duties;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LeaveMode();
    void OnSubmenuEntered();

    TEMPLATE_FIELD(MainViewHud*, hud);
    TEMPLATE_FIELD(MainViewCommands*, mainViewCommands);
    TEMPLATE_FIELD(MainAchievementDisplay*, mainAchievementDisplay);

    std::unique_ptr<Duties> duties;
    MainViewMode mainViewMode = MainViewMode::Normal;
    std::optional<Vector2d> newAreaLocation;
    bool wasInSubmenu = false;
};

}  // namespace vusk
