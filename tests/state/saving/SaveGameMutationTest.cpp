#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "state/saving/LocalSaveGameManager.h"
#include "state/saving/PathsAndPatrols.h"
#include "tests/state/FullSaveDocument.h"
#include "tests/state/ReturningPlayer.h"
#include "tests/support/Mutator.h"

namespace vusk::test {
namespace {

constexpr std::string_view RouteTable =
    R"({"dataVersion":0,"paths":{"u-1":[{"x":13.52,"y":-13.40},{"x":13.53,"y":-13.41}]}})";

/// Where the damage lies: one of the three texts, on the device or on the backend.
enum class Copy {
    DeviceSave,
    BackendSave,
    DevicePaths,
    DevicePatrols,
    BackendPaths,
    BackendPatrols
};

struct Damaged {
    const char* name;
    Copy copy;
    /// How many damages of it each run tries; VUSK_MUTATION_SEED picks others.
    int cases;
};

void PrintTo(const Damaged& damaged, std::ostream* out) {
    *out << damaged.name;
}

const Damaged Copies[] = {
    {"DeviceSave", Copy::DeviceSave, 4},     {"BackendSave", Copy::BackendSave, 4},
    {"DevicePaths", Copy::DevicePaths, 1},   {"DevicePatrols", Copy::DevicePatrols, 1},
    {"BackendPaths", Copy::BackendPaths, 1}, {"BackendPatrols", Copy::BackendPatrols, 1},
};

class SaveGameMutationTest : public testing::TestWithParam<Damaged> {};

/// What tells one player's game from another's, and from a new one.
std::string Fingerprint(const SaveGame& saveGame) {
    return fmt::format("{} buildings, {} units, {} operations, {} finished, hotspot \"{}\"",
                       saveGame.buildings.size(), saveGame.units.size(), saveGame.operations.size(),
                       saveGame.finishedOpsCount, saveGame.lastHotspotId);
}

std::string Fingerprint(std::string_view document) {
    const auto read = SaveGame::Factory::Read(document);
    return read ? Fingerprint(**read) : std::string();
}

// Both sides hold the same good game, and one of its texts is damaged. The game must start with
// the good copy, or with the damaged one where it still reads and the rules choose it, but never
// with a new game. After a full save, what it chose must still be there at the next start.
TEST_P(SaveGameMutationTest, ADamagedCopyNeverCostsThePlayerTheGoodOne) {
    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int index = 0; index < GetParam().cases; ++index) {
        // Each copy's cases apart from the others'.
        Mutator mutator(seed, 100 * static_cast<std::uint64_t>(GetParam().copy) +
                                  static_cast<std::uint64_t>(index));
        const Copy copy = GetParam().copy;
        const bool isSave = copy == Copy::DeviceSave || copy == Copy::BackendSave;
        ReturningPlayer player;
        // Both copies are this player's: a device copy that another player loaded last gives way.
        std::string good = FullSaveDocument();
        const std::string_view loadedBy = R"("loginMethod":2,"playerId":"A1B2")";
        good.replace(good.find(loadedBy), loadedBy.size(),
                     R"("loginMethod":2,"playerId":")" + player.id + '"');
        const std::string damaged = mutator.Any(isSave ? good : std::string(RouteTable));
        SCOPED_TRACE(fmt::format("seed {}, case {}: {} with {}", seed, index, GetParam().name,
                                 mutator.Last()));

        const auto text = [&](Copy place, std::string_view intact) {
            return place == copy ? damaged : std::string(intact);
        };
        player.PutOnDevice(text(Copy::DeviceSave, good));
        ASSERT_TRUE(player.game.files.Write(LocalSaveGameManager::PathsFile,
                                            text(Copy::DevicePaths, RouteTable)));
        ASSERT_TRUE(player.game.files.Write(LocalSaveGameManager::PatrolsFile,
                                            text(Copy::DevicePatrols, RouteTable)));
        player.PutOnBackend(text(Copy::BackendSave, good));
        // The copies hold a pending deletion, and so does the backend: each load reads its own.
        player.Admin().SetStatistic(player.id, "AccountAwaitingDeletionDays", 1);
        player.Admin().SetUserData(player.id, "playerUnitPaths",
                                   text(Copy::BackendPaths, RouteTable));
        player.Admin().SetUserData(player.id, "playerUnitPatrolPaths",
                                   text(Copy::BackendPatrols, RouteTable));

        ASSERT_TRUE(player.LaunchAndLoad());
        const std::string intact = Fingerprint(good);
        const std::string damagedRead = isSave ? Fingerprint(damaged) : std::string();
        const std::string chosen = Fingerprint(*player.loaded);
        if (chosen != intact) EXPECT_EQ(chosen, damagedRead) << "neither copy was played";
        ASSERT_TRUE(player.routes);

        player.Manager().Save({}, SaveTarget::All);
        player.game.Step(5);
        ASSERT_TRUE(player.LaunchAndLoad());
        EXPECT_EQ(Fingerprint(*player.loaded), chosen) << "the next start lost the game";
        EXPECT_EQ(Fingerprint(*player.Admin().UserData(player.id, "savegame")), chosen);
        EXPECT_EQ(Fingerprint(*player.game.files.Read(LocalSaveGameManager::SaveGameFile)), chosen);
        LogCapture::Clear();
    }
}

/// Whether the answer to the load, read as the game reads it, says plainly that the player has no
/// copy: it holds no record at all, and no client can tell that from a new player's answer.
bool SaysThereIsNoCopy(std::string_view answer) {
    const auto json = ParseJson(answer);
    api::UserDataResult result;
    return json && FromJson(JsonMember(*json, "Data"), result) && result.data.empty();
}

// A device without a copy of its own asks the backend for the player's, and the answer comes
// damaged. Whatever the game then plays, the backend's copy must still be there once the damage is
// over, even after a full save.
INSTANTIATE_TEST_SUITE_P(, SaveGameMutationTest, testing::ValuesIn(Copies),
                         testing::PrintToStringParamName());

TEST(SaveGameAnswerMutationTest, ADamagedAnswerNeverLetsANewDeviceReplaceTheBackendsCopy) {
    constexpr int AnswerCases = 8;
    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int index = 0; index < AnswerCases; ++index) {
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        ReturningPlayer player;
        const std::string good = FullSaveDocument();
        player.PutOnBackend(good);
        std::string damage;
        bool saysNone = false;
        player.game.transport.Answer(
            R"("playerUnitPatrolPaths"])", [&](const HttpRequest& request) {
                HttpResponse response = (*player.game.server)->Handle(request);
                response.body = mutator.Document(response.body);
                damage = mutator.Last();
                saysNone = saysNone || SaysThereIsNoCopy(response.body);
                return response;
            });
        player.Launch();
        const bool isLoaded = player.WaitForLoad();
        SCOPED_TRACE(fmt::format("seed {}, case {}: {}", seed, index, damage));
        // Such an answer is a new player's, and the game rightly starts one.
        if (saysNone) continue;
        if (isLoaded) {
            player.Manager().Save({}, SaveTarget::All);
            player.game.Step(5);
        }

        player.game.transport.ClearRules();
        ASSERT_TRUE(player.LaunchAndLoad());
        EXPECT_EQ(Fingerprint(*player.loaded), Fingerprint(good));
        LogCapture::Clear();
    }
}

}  // namespace
}  // namespace vusk::test
