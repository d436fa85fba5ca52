/*
 * Checks that the shared selection reads as null once the selected object has been destroyed,
 * without anyone clearing it.
 */
#include "tests/world/QuietWorldFixture.h"
#include "ui/VuskSelection.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

struct VuskSelectionTest : QuietWorldFixture {
    VuskSelectionTest() { Begin(); }
};

TEST_F(VuskSelectionTest, AnObjectThatIsGoneIsNoSelection) {
    SceneBuilding& station = world.AddBuilding(BuildingType::Hospital, At(300, 0));
    SceneUnit& ambulance = world.AddUnit(station);
    VuskSelection& selection = VuskSelection::Current();
    selection.selectedBuilding = &station;
    selection.selectedUnit = &ambulance;
    world.Step(2);
    ASSERT_EQ(selection.selectedUnit.Get(), &ambulance);

    // The unit goes first while its building stays, which shows that the two selections are
    // emptied independently. In the other order, the loss of the building could hide a unit
    // selection that fails to clear.
    world.Get<UnitTools>().DestroyUnit(&ambulance);
    world.Step(2);
    EXPECT_EQ(selection.selectedUnit.Get(), nullptr);
    EXPECT_EQ(selection.selectedBuilding.Get(), &station);

    world.Get<BuildingTools>().DestroyBuilding(&station);
    world.Step(2);
    EXPECT_EQ(selection.selectedBuilding.Get(), nullptr);
}

}  // namespace
}  // namespace vusk::test
