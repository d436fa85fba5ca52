#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "map/geocoding/VuskLocationFeatures.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class AnimationCanvas;
class BuildingTools;
class GameController;
class GridController;
class IReverseGeocodingService;
class IVuskMap;
class MainView;
class SceneObjects;
class VuskRoutingService;
enum class MainViewMode;

/// The two modes in which the player picks places with a pin: the start location, and a place for
/// each area that is founded or relocated. A geocoder checks every place when it is accepted.
/// Nothing of a request is kept until its last place has passed.
class MainViewAreas : public Owner {
public:
    using LocationsCallback = std::function<void(const std::vector<VuskLocationWithFeatures>&)>;

    explicit MainViewAreas(MainView& mainView) : view(mainView) {}

    /// Shows or hides the pin, and takes the panel's answers in its own two modes.
    void Apply(MainViewMode mode);
    void UpdatePin() const;
    /// The answer of a running search will be dropped.
    void AbandonSearch();

    void ConfirmNewStartLocation(bool value);

    void RequestPlayAreaLocation(int count, bool relocatesHomebase, LocationsCallback success,
                                 std::function<void()> error);
    bool IsHomebaseRelocation() const { return isHomebaseRelocation; }
    void NewPlayAreaError();

private:
    using Receiver = void (MainViewAreas::*)(Vector2d asked, const VuskLocationWithFeatures& found);

    void Search(Vector2d coords, Receiver receiver);
    /// Tells the player when the answer is no.
    bool CheckRoad(Vector2d asked, const VuskLocationWithFeatures& found, bool hasFeatures) const;
    bool IsServed(const VuskLocationFeatures& features) const;
    void SetStartLocation(const VuskLocationWithFeatures& start) const;
    void MoveAllBuildingsToInventory() const;

    void OnStartLocationAnswer(bool isAccepted);
    void OnStartLocationFound(Vector2d asked, const VuskLocationWithFeatures& found);

    void OnNewAreaAnswer(bool isAccepted);
    void OnNewAreaFound(Vector2d asked, const VuskLocationWithFeatures& found);
    bool IsInReferenceCountry(const VuskLocationFeatures& features) const;
    int RemainingAreaCount() const;
    void UpdateUIPlaceAreaCounter() const;
    void OnAfterLastAreaRequest();
    void RelocateHomebase(const VuskLocationWithFeatures& newStart) const;

    Inject<AnimationCanvas> animationCanvas;
    Inject<BuildingTools> buildingTools;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IReverseGeocodingService> reverseGeocodingService;
    Inject<IVuskMap> vuskMap;
    Inject<SceneObjects> sceneObjects;
    Inject<VuskRoutingService> routingService;

    MainView& view;
    int areasToRelocateCount = 0;
    bool isHomebaseRelocation = false;
    LocationsCallback onSuccess;
    std::function<void()> onError;
    int searchCount = 0;
    std::optional<int> awaitedSearch;
};

}  // namespace vusk
