/*
 * Starts a game and turns cell offsets into coordinates, so that tests can build, remove and buy
 * without going through the screens. The saved game, the services and the current selection are
 * shared with the running game. Remove and the placing helpers change that state and tell a
 * controller in the same call.
 */
#include "tests/support/GridGame.h"

#include "core/hub/GameController.h"
#include "platform/slippy_map/SlippyMap.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "tests/support/TestMap.h"
#include "ui/VuskSelection.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {

GridGame::GridGame() {
    // Play comes first: the lines after it write to the saved game and move the map.
    Play();
    Saved().isTutorial3Finished = true;
    Saved().tutorialOp = std::make_shared<PlayerOperation>();
    Saved().startLocation = TestMap::Town;
    LookAt(At(0, 0), 16);
}

MainView& GridGame::View() {
    return *Hub().GetMainView();
}

Vector2d GridGame::At(int east, int north) {
    // Counts whole cells from the one that holds the town: At(2, -1) adds {2, 0, -1}, two cells
    // east and one south.
    return Grid().CellPosToCoords(Grid().ToCellPosition(TestMap::Town) +
                                  CellPosition{east, 0, north});
}

void GridGame::LookAt(Vector2d coords, float zoom) {
    Get<SlippyMap>().SetCenter(coords);
    Get<SlippyMap>().SetZoom(zoom);
}

std::shared_ptr<PlayerBuilding> GridGame::Build(int playArea, int east, int north,
                                                BuildingType type) {
    auto building = std::make_shared<PlayerBuilding>();
    building->playArea = playArea;
    building->coords = At(east, north);
    building->buildingType = type;
    Get<SpawnController>().Create(building);
    return building;
}

void GridGame::Remove(const std::shared_ptr<PlayerBuilding>& building) {
    // Shared pointers compare by identity, so another building with equal values stays.
    std::erase(Saved().buildings, building);
    Get<BuildingTools>().OnAfterBuildingRemoved(building);
}

void GridGame::BeginPlacing(int playArea, BuildingType type) {
    auto purchase = std::make_shared<UnplacedPurchase>();
    purchase->playArea = playArea;
    // The purchase is selected before spawn mode starts, and EndPlacing clears it only after spawn
    // mode has stopped.
    VuskSelection::Current().spawnPurchase = purchase;
    Hub().SetBuildingSpawnMode(true, type);
}

void GridGame::EndPlacing() {
    Hub().SetBuildingSpawnMode(false);
    VuskSelection::Current().spawnPurchase = nullptr;
}

void GridGame::ChooseAreaLocation(int east, int north) {
    View().areaLocations.emplace_back(VuskLocation(At(east, north)), std::nullopt);
    View().OnAreaCoordsChanged();
}

}  // namespace vusk::test
