#pragma once

#include <memory>

#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "state/records/PlayerBuilding.h"
#include "tests/support/TestGame.h"

namespace vusk {
class MainView;
}

namespace vusk::test {

/// A running game, past its tutorial and with an empty map, in which places are given as so many
/// cells east and north of the middle of the generated town.
class GridGame : public TestGame {
public:
    GridGame();

    GridController& Grid() { return Get<GridController>(); }
    PlayAreasController& Areas() { return Get<PlayAreasController>(); }
    MainView& View();

    /// The centre of that cell.
    Vector2d At(int east, int north);
    void LookAt(Vector2d coords, float zoom);

    std::shared_ptr<PlayerBuilding> Build(int playArea, int east, int north,
                                          BuildingType type = BuildingType::Hospital);
    void Remove(const std::shared_ptr<PlayerBuilding>& building);
    void BeginPlacing(int playArea, BuildingType type);
    void EndPlacing();
    /// As if the player had accepted the place for a new area.
    void ChooseAreaLocation(int east, int north);
};

}  // namespace vusk::test
