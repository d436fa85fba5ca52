/*
 * Checks that the shipped tables pass, that a spoiled table ends the check with one error, and
 * that a wrong random draw is logged without ending it. The table cases spoil their own GameData
 * first and then move it into a GameConfig, which is what the check reads. Log assertions compare
 * whole lists, so the capture is cleared just before the call under test.
 */
#include <gmock/gmock.h>

#include "devtools/checks/DataIntegrityController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/PortableRandom.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(DataIntegrityControllerTest, TheShippedTablesAndTheGeneratorPass) {
    const GameConfig config;
    LogCapture::Clear();
    const Result<> outcome = DataIntegrityController::Check(config);
    // Error is read only on failure, since a successful outcome has none to show.
    EXPECT_TRUE(outcome) << (outcome ? "" : outcome.Error());
    EXPECT_THAT(LogCapture::Lines(Log::Level::Info),
                ElementsAre("Finished checking portable random."));
    EXPECT_THAT(LogCapture::Errors(), ElementsAre());
}

struct Fault {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters
    // and digits.
    const char* name;
    std::function<void(GameData&)> spoil;
    // Expected word for word twice: as the returned error and as the only logged one.
    const char* error;
};

class DataIntegrityFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(DataIntegrityFaultTest, StopsAtTheFirstFaultyTable) {
    GameData data = GameData::Shipped();
    GetParam().spoil(data);
    const GameConfig config(std::move(data));
    LogCapture::Clear();
    const Result<> outcome = DataIntegrityController::Check(config);
    // Ends the test here on an unexpected success, before Error is read below.
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.Error(), GetParam().error);
    EXPECT_THAT(LogCapture::Errors(), ElementsAre(GetParam().error));
    // The random numbers come after the tables, so a table error means this line is never logged.
    EXPECT_FALSE(LogCapture::Contains("Finished checking portable random."));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DataIntegrityFaultTest,
    testing::Values(Fault{"RepeatedOperation",
                          [](GameData& data) {
                              data.operations.dataArray[0].id = "Fire1";
                              data.operations.dataArray[1].id = "Fire1";
                              // A later table's fault is not looked at any more.
                              data.units.dataArray[1].id = data.units.dataArray[0].id;
                          },
                          "Duplicate id Fire1 in table operations."},
                    Fault{"OperationWithoutId",
                          [](GameData& data) { data.operations.dataArray[2].id.clear(); },
                          "Missing id in table operations at row 2."},
                    Fault{"RepeatedUnit",
                          [](GameData& data) {
                              // Rows 0 and 3 share the id, which shows that duplicates are found
                              // even when they are not neighbours.
                              data.units.dataArray[3].id = data.units.dataArray[0].id = "U1";
                          },
                          "Duplicate id U1 in table units."},
                    Fault{"RepeatedMasteryTask",
                          [](GameData& data) {
                              auto& rows = data.masteryTasks.dataArray;
                              // The key is the task name followed directly by the index, here
                              // ResolveXOps and 3, so both fields have to match.
                              rows[1].masterytask = rows[0].masterytask = "ResolveXOps";
                              rows[1].index = rows[0].index = 3;
                          },
                          "Duplicate id ResolveXOps3 in table masteryTasks."},
                    Fault{"RepeatedMilestone",
                          [](GameData& data) {
                              auto& rows = data.masteryMilestones.dataArray;
                              // The key joins both indices with a slash, giving 1/12 for the two
                              // rows.
                              rows[0].masteryset_index = rows[1].masteryset_index = 1;
                              rows[0].milestone_index = rows[1].milestone_index = 12;
                          },
                          "Duplicate id 1/12 in table masteryMilestones."},
                    Fault{"RepeatedTitle",
                          [](GameData& data) {
                              auto& rows = data.playerTitles.dataArray;
                              rows[1].index = rows[0].index = 7;
                          },
                          "Duplicate id 7 in table playerTitles."},
                    Fault{"RepeatedLocationReward",
                          [](GameData& data) {
                              auto& rows = data.locationRewards.dataArray;
                              rows[1].id = rows[0].id = 5;
                          },
                          "Duplicate id 5 in table locationRewards."}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a separator, 1 with 12 and 11 with 2 would both read 112; as 1/12 and 11/2 they differ.
// The test needs shipped data in which no other row already has either pair.
TEST(DataIntegrityControllerTest, MilestonesWhoseDigitsRunTogetherAreDistinct) {
    GameData data = GameData::Shipped();
    auto& rows = data.masteryMilestones.dataArray;
    ASSERT_GE(rows.size(), 2u);
    rows[0].masteryset_index = 1;
    rows[0].milestone_index = 12;
    rows[1].masteryset_index = 11;
    rows[1].milestone_index = 2;
    const GameConfig config(std::move(data));
    EXPECT_TRUE(DataIntegrityController::Check(config));
}

/// Draws as the real one, except the fifth number for seed 912.
class GeneratorWithAWrongLastDraw {
public:
    explicit GeneratorWithAWrongLastDraw(int seed) : seed(seed), random(seed) {}
    int Next() {
        // Drawn even when the result is replaced, so the wrapped generator stays in step with the
        // calls.
        const int drawn = random.Next();
        // The increment stands left of the && and so runs on each call, making the fifth call the
        // one that sees 5.
        return ++count == 5 && seed == 912 ? 42 : drawn;
    }

private:
    int seed;
    PortableRandom random;
    int count = 0;
};

TEST(DataIntegrityControllerTest, AWrongDrawIsLoggedAndTheCheckGoesOn) {
    LogCapture::Clear();
    // Called directly, without any tables, so that the generator type can be swapped through the
    // template argument.
    DataIntegrityController::TestRandom<GeneratorWithAWrongLastDraw>();
    EXPECT_THAT(LogCapture::Errors(),
                ElementsAre("Portable random number (42) not as expected (1405925680)."));
    EXPECT_TRUE(LogCapture::Contains("Finished checking portable random."));
}

}  // namespace
}  // namespace vusk::test
