#pragma once

#include <memory>
#include <optional>
#include <string>

#include "map/geocoding/VuskLocationFeatures.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "screens/main/BuildingSiteRules.h"
#include "state/records/BuildingType.h"

namespace vusk {

class AchievementController;
class AnimationCanvas;
class AudioController;
class BuildingLabel;
class BuildingTools;
class GameConfig;
class GameController;
class IReverseGeocodingService;
class IVuskMap;
class MainView;
class PlayAreasController;
class SceneBuilding;
class SceneObjects;
class ShopController;
class SpawnController;
class TutorialInteractionController;
class UnitTools;
struct PlayerBuilding;
struct PlayerUnit;
struct UnitsData;
struct UnplacedPurchase;
enum class UserInteraction;

/// Turns a purchase into a building or a unit on the map. A building goes through a tap, the search
/// for the nearest road, the `BuildingSiteRules` and a preview that the player confirms; a unit
/// only needs a tap on its home. A purchase that is not placed stays in the inventory.
class MainViewPlacement : public Owner {
public:
    using Features = std::optional<VuskLocationFeatures>;

    explicit MainViewPlacement(MainView& mainView) : view(mainView) {}

    // Buildings.
    void RequestSpawnBuilding(const std::shared_ptr<UnplacedPurchase>& purchase);
    BuildingType SpawnBuildingType() const { return spawnBuildingType; }
    void PlaceNewBuilding(Vector2d coords);
    bool IsSearchingBuildingFeatures() const { return isSearchingBuildingFeatures; }
    /// The answer of a running search will show no preview.
    void AbandonSearch() { isSearchWanted = false; }
    void ClearBuildingPreview();
    void PlaceNewBuildingUnsuccessful(bool forceUpdate, bool playDefaultErrorSound);
    std::shared_ptr<PlayerBuilding> PlaceNewBuildingInternal(Vector2d spawnCoords, int playArea,
                                                             const VuskLocation& location,
                                                             const Features& features);
    std::shared_ptr<PlayerBuilding> SpawnBuilding(Vector2d coords, int playArea,
                                                  const std::string& guid);

    // Units.
    void RequestSpawnUnit(const std::shared_ptr<UnplacedPurchase>& purchase);
    void PlaceNewUnit(SceneBuilding& building);
    std::shared_ptr<PlayerUnit> SpawnUnit(Vector2d coords, const UnitsData& data,
                                          const PlayerBuilding* playerBuilding,
                                          const std::string& guid);

    /// Gives up placing, unless a tutorial locks that.
    void TryAbort(UserInteraction abort);

private:
    void SetIsSearchingBuildingFeatures(bool value);
    void OnFeaturesFound(Vector2d tapped, const VuskLocation& location, const Features& features);
    void Refuse(BuildingSiteRules::Refusal refusal);
    void ShowPreview(Vector2d coords);
    void Confirm(bool success, int playArea, const VuskLocation& location,
                 const Features& features);
    void SpawnRelocatedUnits(const PlayerBuilding& building);

    Inject<AchievementController> achievementController;
    Inject<AnimationCanvas> animationCanvas;
    Inject<AudioController> audio;
    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IReverseGeocodingService> reverseGeocodingService;
    Inject<IVuskMap> vuskMap;
    Inject<PlayAreasController> playAreasController;
    Inject<SceneObjects> sceneObjects;
    Inject<ShopController> shopController;
    Inject<SpawnController> spawnController;
    Inject<TutorialInteractionController> tutorialGate;
    Inject<UnitTools> unitTools;

    MainView& view;
    BuildingSiteRules rules;
    BuildingType spawnBuildingType = BuildingType::Hospital;
    Handle<BuildingLabel> labelBuildingPositionPreview;
    bool isSearchingBuildingFeatures = false;
    bool isSearchWanted = false;
};

}  // namespace vusk
