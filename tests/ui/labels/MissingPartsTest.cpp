/*
 * Runs a table of faults, in which a currency counter, a building, a configuration, a picture or a
 * label's face is absent. An entry makes its fault, starts the animation or label that meets it
 * and answers whether the rest went on; the single test at the end then looks for the expected
 * message in the log. The entries are plain lambdas outside the fixture, so they work on the
 * running test that is passed to them.
 */
#include <gmock/gmock.h>

#include "tests/support/LogCapture.h"
#include "tests/ui/labels/LabelWorld.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/animations/FlyingElements.h"
#include "ui/currency/MoneyDisplay.h"
#include "ui/labels/LabelCanvas.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/OperationLabel.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

// Declared ahead because the two types need each other: an entry takes the fixture, and the
// fixture has the entry as its parameter.
class MissingPartsTest;

/// Something that an animation or a label needs is missing. That is logged, the rest still shows
/// and an animation still ends and tells its caller so.
struct MissingPart {
    const char* name;
    const char* logged;
    /// Makes the fault and starts what meets it; answers once the rest has shown and ended.
    std::function<bool(MissingPartsTest&)> run;
};

// GoogleTest finds this by its name and prints it for a parameter, instead of the raw bytes of the
// struct.
void PrintTo(const MissingPart& part, std::ostream* out) {
    *out << part.name;
}

// The base keeps these members protected. They are made public here because the lambdas in the
// table are not members of the fixture.
class MissingPartsTest : public LabelWorld, public testing::WithParamInterface<MissingPart> {
public:
    using LabelWorld::AddOperationOf;
    using LabelWorld::Run;
};

/// Pieces fly only to a counter that is drawn, and the world hides the map's counters.
void ShowCounters(MissingPartsTest& world) {
    SetCulled(world.GetStage().GetLayer(Layer::Views), false);
}

void DestroyCounters(CurrencyType currency) {
    // The list of counters is gathered before the first is destroyed. Hidden ones are included, so
    // that no counter of the currency is left for a piece to fly to.
    for (MoneyDisplay* counter : FindAllInScene<MoneyDisplay>(Inactive::Include))
        if (counter->Currency() == currency) DestroyItem(*counter);
}

template <class Element>
std::size_t InFlight() {
    return FindAllInScene<Element>().size();
}

/// A kind of label that has no face to be drawn with.
class FacelessLabel final : public AbstractVuskLabel {
public:
    // A name for which there is no template, so making the face fails.
    std::string_view TemplateName() const override { return "NowhereLabel"; }
};

/// Whether the one unit sent off is on its way a moment later, and has landed soon after.
bool OneUnitFliesAndLands(TestWorld& world) {
    // Looks at 0.2 seconds, when the unit must be under way, and at 0.7, when it must be gone.
    world.Run(0.2);
    const bool flies = InFlight<FlyingInventoryUnit>() == 1;
    world.Run(0.5);
    return flies && InFlight<FlyingInventoryUnit>() == 0;
}

const UnitsData& FireEngine(TestWorld& world) {
    return *world.Unit().playerUnit->GetData();
}

const MissingPart Cases[] = {
    {"CounterOfACurrency", "There is no counter for EMeralds",
     [](MissingPartsTest& world) {
         ShowCounters(world);
         DestroyCounters(EMeralds);
         bool isFinished = false;
         world.Get<AnimationCanvas>().Currency({{Coins, 100}, {EMeralds, 2}}, {270, 600}, false,
                                               [&] { isFinished = true; });
         world.Run(0.8);
         // A currency sends five pieces. Only the coins have a counter, so five are in the air,
         // not ten, and the callback must still come.
         const bool coinsFly = InFlight<FlyingCurrency>() == 5;
         world.Run(0.8);
         return coinsFly && isFinished && InFlight<FlyingCurrency>() == 0;
     }},
    {"CounterGoneInFlight", "The counter that a piece flew to is gone",
     [](MissingPartsTest& world) {
         ShowCounters(world);
         bool isFinished = false;
         world.Get<AnimationCanvas>().Currency({{Coins, 100}}, {270, 600}, false,
                                               [&] { isFinished = true; });
         world.Run(0.1);
         // Destroyed a tenth of a second into the flight, while pieces are heading for it. They
         // still have to end and report it.
         DestroyCounters(Coins);
         world.Run(1.2);
         return isFinished && InFlight<FlyingCurrency>() == 0;
     }},
    {"BuildingGoneInFlight", "The building that a unit flew to is gone",
     [](MissingPartsTest& world) {
         SceneBuilding& hospital =
             world.AddBuilding(BuildingType::Hospital, LabelWorld::At(200, 0));
         world.Step(2);
         world.Get<AnimationCanvas>().InventoryUnit(hospital, FireEngine(world));
         world.Run(0.1);
         // The unit is already on its way and must carry on without its target. The reference to
         // the hospital is not to be used after this.
         hospital.Destroy();
         return OneUnitFliesAndLands(world);
     }},
    {"ConfigurationOfAFlyingUnit", "No config found for unitName Nowhere",
     [](MissingPartsTest& world) {
         // A copy, so the new name does not touch the configuration that the real engine uses.
         UnitsData unknown = FireEngine(world);
         unknown.unitname = "Nowhere";
         world.Get<AnimationCanvas>().InventoryUnit(world.Building(), unknown);
         return OneUnitFliesAndLands(world);
     }},
    {"ConfigurationOfARequiredUnit", "No config found for unitName Nowhere",
     [](MissingPartsTest& world) {
         // Added before the operation is created. Together with the two known units this makes the
         // three that are expected as missing: the unknown one still takes a slot.
         for (OperationsData& row : world.Get<GameConfig>().operations.dataArray)
             if (row.id == "1002") row.unitsnames.push_back("Nowhere");
         const SceneOperation& operation = world.AddOperationOf("1002", LabelWorld::At(100, 0));
         operation.playerOperation->isAnalyzed = true;
         world.Step(4);
         const auto* label = dynamic_cast<const OperationLabel*>(operation.Label());
         return label && world.FindLabel(operation) &&
                label->FindRequiredUnits().missing.size() == 3;
     }},
    {"PictureOfABuilding", "No picture for the label of a Hospital",
     [](MissingPartsTest& world) {
         // Taken out before the building is added, since its label asks for the picture once it is
         // drawn. The label must show even so, and the fire station's with it.
         std::erase_if(
             world.Get<GameConfig>().buildingsConfig.buildingConfigs,
             [](const auto& config) { return config.buildingType == BuildingType::Hospital; });
         const SceneBuilding& hospital =
             world.AddBuilding(BuildingType::Hospital, LabelWorld::At(150, 0));
         world.Step(3);
         return world.FindLabel(hospital) && world.FindLabel(world.Building());
     }},
    {"PictureOfACurrency", "No picture for the currency EMeralds",
     [](MissingPartsTest& world) {
         ShowCounters(world);
         std::erase_if(world.Get<GameConfig>().currencySprites.sprites,
                       [](const auto& entry) { return entry.currency == EMeralds; });
         bool isFinished = false;
         world.Get<AnimationCanvas>().Currency({{Coins, 100}, {EMeralds, 2}}, {270, 600}, false,
                                               [&] { isFinished = true; });
         world.Run(0.8);
         // The counter is there and only the picture is absent, so the pieces of both currencies
         // fly: 5 + 5.
         const bool bothFly = InFlight<FlyingCurrency>() == 10;
         world.Run(0.8);
         return bothFly && isFinished;
     }},
    {"FaceOfALabel", "Cannot create a template",
     [](MissingPartsTest& world) {
         auto& faceless = Spawn<FacelessLabel>();
         // Placed in view, because a label outside it would not be given a face and the fault
         // would not arise.
         faceless.SetPosition(world.Get<IVuskMap>().GeoToWorldPosition(LabelWorld::At(100, 0)));
         FindInScene<LabelFactory>()->DrawCanvas().Add(faceless);
         world.Step(3);
         // Not tried again each frame.
         return world.FindLabel(world.Building()) &&
                LogCapture::Count("Cannot create a template") == 1;
     }},
};

TEST_P(MissingPartsTest, IsLoggedAndOnlyThatIsLeftOut) {
    // Has to run before the log is read, since it causes the message.
    EXPECT_TRUE(GetParam().run(*this));
    EXPECT_TRUE(LogCapture::Contains(GetParam().logged)) << GetParam().logged;
}

// GoogleTest allows only letters, digits and underscores in these names, and no name twice.
INSTANTIATE_TEST_SUITE_P(Parts, MissingPartsTest, testing::ValuesIn(Cases),
                         [](const auto& part) { return std::string(part.param.name); });

}  // namespace
}  // namespace vusk::test
