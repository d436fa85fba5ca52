#pragma once

#include <string_view>

#include "platform/base/Vectors.h"
#include "state/economy/CurrencyType.h"
#include "state/records/BuildingType.h"
#include "tests/support/TestGame.h"

namespace vusk {
namespace server {
class Dataset;
}
class SceneBuilding;
class SceneOperation;
class SceneUnit;
}  // namespace vusk

namespace vusk::test {

/// A game whose player is past the tutorials and at home in the middle of the generated town, or
/// of an extract that the test moves to.
///
///     TestWorld world;
///     world.Begin();
///     SceneBuilding& station = world.AddBuilding(BuildingType::Firestation);
///     SceneUnit& truck = world.AddUnit(station);
///
/// What is added costs nothing and is built already. Its map object starts with the next frame.
class TestWorld : public TestGame {
public:
    using TestGame::TestGame;

    /// The place that many metres east and north of the town's centre.
    static Vector2d At(double metersEast, double metersNorth);

    /// Starts the game and makes the profile a played one, with home area 0 at `Home` and no
    /// building yet.
    void Begin();
    /// Plays on that extract: the server serves it, and the phone and the player's home stand at
    /// its middle. Before `Begin`.
    void PlayOn(std::shared_ptr<const server::Dataset> map);
    /// The middle of home area 0: of the town, or of the extract played on.
    Vector2d Home() const { return home; }
    /// Saves, ends the process, lets the time pass and plays again. All references end with it.
    void Restart(TimeSpan away = {});

    /// Answers its id.
    int AddArea(Vector2d coords);
    SceneBuilding& AddBuilding(BuildingType type, Vector2d coords = At(0, 0), int playArea = 0);
    void SetLevel(const SceneBuilding& building, int level);
    /// Without a name, of the first tier of its home's type.
    SceneUnit& AddUnit(const SceneBuilding& home, std::string_view unitName = {});
    /// Past the spawner. It needs one fire engine of the first tier, for that many seconds. Left
    /// without a unit, it stays only on a discovered cell and if the player owns such an engine.
    SceneOperation& AddOperation(Vector2d coords, double duration = 40, int playArea = 0);
    /// Sets a flag and orders the patrol, as the map screen does.
    void SendOnPatrol(SceneUnit& unit, Vector2d flag);
    /// On the device and on the backend, which has the last word on what may be spent.
    void SetBalance(CurrencyType currency, int amount);

    // By their position in the save game, as is needed after a restart.
    SceneBuilding& Building(std::size_t index = 0);
    SceneUnit& Unit(std::size_t index = 0);

private:
    Vector2d home = At(0, 0);
    bool isOnExtract = false;
};

}  // namespace vusk::test
