/*
 * Checks the config's tables for missing and repeated identifiers, then compares the portable
 * generator's draws with fixed numbers. Each table supplies a lambda that extracts a row's
 * identifier, and each check runs only if the outcome so far is good. Failures pass through Fail,
 * which logs the message and hands it back to the caller.
 */
#include "devtools/checks/DataIntegrityController.h"

#include <utility>

#include "foundation/config/GameConfig.h"
#include "foundation/util/PortableRandom.h"
#include "platform/base/Log.h"

namespace vusk {
namespace {

// Turns an empty id into a missing one, so the first such row is reported by its position instead
// of the second as a duplicate.
std::optional<std::string> TextId(const std::string& id) {
    if (id.empty()) return std::nullopt;
    return id;
}

}  // namespace

// Repeats matter because GameConfig's lookups keep only the later of two rows with the same key.
Result<> DataIntegrityController::Check(const GameConfig& gameConfig) {
    Result<> outcome = CheckDuplicateIds("operations", gameConfig.operations,
                                         [](const OperationsData& row) { return TextId(row.id); });
    if (outcome)
        outcome = CheckDuplicateIds("units", gameConfig.units,
                                    [](const UnitsData& row) { return TextId(row.id); });
    if (outcome)
        outcome = CheckDuplicateIds(
            "masteryTasks", gameConfig.masteryTasks,
            [](const MasteryTasksData& row) { return TextId(VuskExtensions::GetId(row)); });
    // The pair itself, since their digits run together: set 1, milestone 12 is not set 11,
    // milestone 2.
    if (outcome)
        outcome = CheckDuplicateIds(
            "masteryMilestones", gameConfig.masteryMilestones,
            [](const MasteryChallengeSetsData& row) {
                // A pair is always present, so only a repeat can fail here; it is reported as
                // 1/12.
                return std::optional(std::pair(row.masteryset_index, row.milestone_index));
            });
    if (outcome)
        outcome =
            CheckDuplicateIds("playerTitles", gameConfig.playerTitles,
                              [](const PlayerTitlesData& row) { return std::optional(row.index); });
    if (outcome)
        outcome =
            CheckDuplicateIds("locationRewards", gameConfig.locationRewards,
                              [](const LocationRewardsData& row) { return std::optional(row.id); });
    // A table fault also skips the generator's test.
    if (!outcome) return outcome;
    TestPortableRandom();
    return {};
}

void DataIntegrityController::TestPortableRandom() {
    TestRandom<PortableRandom>();
}

void DataIntegrityController::CompareDraw(int drawn, int expected) {
    if (drawn != expected)
        Log::Error("Portable random number ({}) not as expected ({}).", drawn, expected);
}

// Logged after mismatches too, so this line alone does not mean that the draws matched.
void DataIntegrityController::LogFinished() {
    Log::Info("Finished checking portable random.");
}

Failure DataIntegrityController::Fail(std::string message) {
    // Must come before the move below, which gives the text away.
    Log::Error("{}", message);
    return Failure{std::move(message)};
}

}  // namespace vusk
