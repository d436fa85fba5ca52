#include <filesystem>

#include "platform/net/JsonMapping.h"
#include "state/saving/PathsAndPatrols.h"
#include "state/saving/PlayFabSaveGameManager.h"
#include "tests/state/ReturningPlayer.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

/// Only the request for the backend's copy names this key.
constexpr const char* CopyRequest = R"("playerUnitPatrolPaths"])";

/// Copies are told apart by a member that nothing in the game changes.
enum Mark { NewGame, DeviceCopy, BackendCopy };

std::string Document(Mark mark, int version, int loginMethod = 0) {
    return fmt::format(R"({{"locationServiceStatus":{},"version":{},"loginMethod":{}}})",
                       static_cast<int>(mark), version, loginMethod);
}

/// A copy of the line `line`, which began from the backend's copy `origin`.
std::string Lined(Mark mark, int version, const std::string& line, api::SaveCopyMark origin = {}) {
    return fmt::format(
        R"({{"locationServiceStatus":{},"version":{},"saveLine":"{}","grownFromLine":"{}",)"
        R"("grownFromVersion":{}}})",
        static_cast<int>(mark), version, line, origin.line, origin.version);
}

/// Saves the copy as a game of this player does, naming which copy it is.
void Upload(ReturningPlayer& player, const std::string& document, const api::SaveCopyMark& copy) {
    TestCaller device(*player.game.server, player.game.device.identifier);
    device.Ask(api::UpdateUserDataRequest{
        .data = {{"savegame", document}}, .saveCopy = copy, .grownFrom = api::SaveCopyMark{}});
}

/// `Garbles`: the answer to the statistics is damaged on its way, and names one not asked for.
enum class Backend { Answers, Forces, Fails, Garbles };

struct Choice {
    const char* name;
    /// Empty for no such copy.
    std::string onDevice;
    std::string onBackend;
    Backend backend;
    Mark chosen;
    /// Which copy the backend holds; none for one that an older game saved.
    std::optional<api::SaveCopyMark> backendsCopy = std::nullopt;
};

void PrintTo(const Choice& choice, std::ostream* out) {
    *out << choice.name;
}

class SaveGameChoiceTest : public testing::TestWithParam<Choice> {};

TEST_P(SaveGameChoiceTest, PlaysTheRightCopy) {
    const Choice& choice = GetParam();
    ReturningPlayer player;
    if (!choice.onDevice.empty()) player.PutOnDevice(choice.onDevice);
    if (choice.backendsCopy) Upload(player, choice.onBackend, *choice.backendsCopy);
    else if (!choice.onBackend.empty()) player.PutOnBackend(choice.onBackend);
    if (choice.backend == Backend::Forces)
        player.Admin().SetStatistic(player.id, "forceLoadOnlineSave", 1);
    if (choice.backend == Backend::Fails)
        player.game.transport.Break(CopyRequest, Fault::ServerError);
    if (choice.backend == Backend::Garbles)
        player.game.transport.Answer(
            "GetPlayerStatistics",
            R"({"Data":{"Statistics":[{"Name":"forcLoadOnlineSave","Value":0}]}})");

    ASSERT_TRUE(player.LaunchAndLoad());

    EXPECT_EQ(player.loaded->locationServiceStatus, choice.chosen);
    EXPECT_EQ(player.loaded->loginMethod, BackendLoginMethod::CustomId);
    EXPECT_EQ(player.Manager().GetSaveGame(), player.loaded);
    // The backend's copy begins a line of this device's own; the device's goes on along its line.
    EXPECT_FALSE(player.loaded->saveLine.empty());
    if (choice.chosen == BackendCopy && choice.backendsCopy) {
        EXPECT_NE(player.loaded->saveLine, choice.backendsCopy->line);
        EXPECT_EQ(player.loaded->grownFromLine, choice.backendsCopy->line);
        EXPECT_EQ(player.loaded->grownFromVersion, choice.backendsCopy->version);
    }
    if (choice.chosen == DeviceCopy && choice.onDevice.find("saveLine") != std::string::npos)
        EXPECT_EQ(player.loaded->saveLine, "a");
}

const Choice Choices[] = {
    {"NoCopies", "", "", Backend::Answers, NewGame},
    {"NewDevice", "", Document(BackendCopy, 4), Backend::Answers, BackendCopy},
    {"DeviceAhead", Document(DeviceCopy, 7), Document(BackendCopy, 5), Backend::Answers,
     DeviceCopy},
    {"Level", Document(DeviceCopy, 5), Document(BackendCopy, 5), Backend::Answers, BackendCopy},
    {"Forced", Document(DeviceCopy, 7), Document(BackendCopy, 5), Backend::Forces, BackendCopy},
    {"OtherLogin", Document(DeviceCopy, 7, 2), Document(BackendCopy, 5), Backend::Answers,
     BackendCopy},
    {"SignedInAndNeverUploaded", Document(DeviceCopy, 7, 2), "", Backend::Answers, DeviceCopy},
    {"DeviceDamaged", "{", Document(BackendCopy, 0), Backend::Answers, BackendCopy},
    {"BackendDamaged", Document(DeviceCopy, 1), "{", Backend::Answers, DeviceCopy},
    {"BothDamaged", "{", "[]", Backend::Answers, NewGame},
    {"BackendDown", Document(DeviceCopy, 2), Document(BackendCopy, 9), Backend::Fails, DeviceCopy},
    {"StatisticsGarbled", Document(DeviceCopy, 7), Document(BackendCopy, 5), Backend::Garbles,
     DeviceCopy},
    // Versions count along one line of saves; a copy that another device saved after the one from
    // which this device's line began wins, however often this device saved since.
    {"AnotherDeviceSavedSince", Lined(DeviceCopy, 12, "a", {"z", 9}), Lined(BackendCopy, 10, "b"),
     Backend::Answers, BackendCopy, api::SaveCopyMark{"b", 10}},
    {"AheadOnItsLine", Lined(DeviceCopy, 12, "a", {"z", 9}), Lined(BackendCopy, 9, "a"),
     Backend::Answers, DeviceCopy, api::SaveCopyMark{"a", 9}},
    {"LevelOnItsLine", Lined(DeviceCopy, 9, "a", {"z", 9}), Lined(BackendCopy, 9, "a"),
     Backend::Answers, BackendCopy, api::SaveCopyMark{"a", 9}},
    {"GrewFromTheBackends", Lined(DeviceCopy, 12, "a", {"b", 10}), Lined(BackendCopy, 10, "b"),
     Backend::Answers, DeviceCopy, api::SaveCopyMark{"b", 10}},
    {"GrewFromAnOlderGamesCopy", Lined(DeviceCopy, 12, "a", {"", 9}), Document(BackendCopy, 9),
     Backend::Answers, DeviceCopy},
    {"AheadOfAnOlderGamesCopy", Lined(DeviceCopy, 12, "a", {"b", 5}), Document(BackendCopy, 9),
     Backend::Answers, DeviceCopy},
    {"BehindAnOlderGamesCopy", Lined(DeviceCopy, 8, "a", {"b", 5}), Document(BackendCopy, 9),
     Backend::Answers, BackendCopy},
    {"AnOlderGamesCopyBesideALine", Document(DeviceCopy, 12), Lined(BackendCopy, 10, "b"),
     Backend::Answers, BackendCopy, api::SaveCopyMark{"b", 10}},
    {"ALineWithoutABackendCopy", Lined(DeviceCopy, 7, "a", {"b", 10}), "", Backend::Answers,
     DeviceCopy},
};
INSTANTIATE_TEST_SUITE_P(Copies, SaveGameChoiceTest, testing::ValuesIn(Choices),
                         [](const auto& test) { return test.param.name; });

// This player's copy on the device gives way to the backend's, which is ahead of it: what it keeps
// goes on in the copy played, another player's request among them, which stays on the device and
// out of what is uploaded. No service sends requests of this kind, so they stay kept.
TEST(CachedSaveGameManagerTest, WhatALosingDeviceCopyKeepsGoesOnInTheCopyPlayed) {
    ReturningPlayer player;
    player.PutOnDevice(
        fmt::format(R"({{"locationServiceStatus":{},"version":5,"playerId":"{}","sentRequests":[)"
                    R"({{"requestId":"own","kind":"unsent","playerId":""}},)"
                    R"({{"requestId":"theirs","kind":"unsent","playerId":"another player"}}]}})",
                    static_cast<int>(DeviceCopy), player.id));
    player.PutOnBackend(Document(BackendCopy, 9));
    ASSERT_TRUE(player.LaunchAndLoad());

    EXPECT_EQ(player.loaded->locationServiceStatus, BackendCopy);
    std::vector<std::pair<std::string, std::string>> kept;
    for (const SentRequest& sent : player.loaded->sentRequests)
        kept.emplace_back(sent.requestId, player.loaded->PlayerOf(sent));
    EXPECT_THAT(kept, testing::ElementsAre(testing::Pair("own", player.id),
                                           testing::Pair("theirs", "another player")));

    player.Manager().Save({}, SaveTarget::All);
    ASSERT_TRUE(player.game.RunUntil([&] {
        return player.Admin().UserData(player.id, "savegame").value_or("").find(R"("own")") !=
               std::string::npos;
    }));
    EXPECT_THAT(*player.Admin().UserData(player.id, "savegame"),
                testing::Not(testing::HasSubstr("theirs")));
    EXPECT_THAT(*player.game.files.Read("savegame.json"), testing::HasSubstr("theirs"));
}

TEST(CachedSaveGameManagerTest, ADeviceWithoutProgressWaitsForTheBackendsCopy) {
    ReturningPlayer player;
    player.PutOnBackend(Document(BackendCopy, 40));
    player.game.transport.Break(CopyRequest, Fault::Offline, 2);

    ASSERT_TRUE(player.LaunchAndLoad());

    EXPECT_EQ(player.loaded->locationServiceStatus, BackendCopy);
    EXPECT_EQ(player.game.transport.Sent(CopyRequest).size(), 3U);
}

TEST(CachedSaveGameManagerTest, AFullSaveCarriesTheGameAndItsRoutesToANewDevice) {
    ReturningPlayer player;
    player.PutOnDevice(Document(DeviceCopy, 7));
    ASSERT_TRUE(player.LaunchAndLoad());
    player.routes->paths.paths["driver"] = {{1, 2}};
    player.routes->patrols.paths["guard"] = {{3, 4}};

    player.Manager().Save({}, SaveTarget::LocalOnly);
    player.game.Step(5);
    EXPECT_EQ(player.Admin().UserData(player.id, "savegame"), std::nullopt);
    player.Manager().Save({}, SaveTarget::All);
    const int version = player.loaded->version;
    player.game.Step(5);
    player.Manager().DeleteSaveGame(SaveTarget::LocalOnly, {});
    EXPECT_FALSE(player.game.files.Exists("savegame.json"));

    ASSERT_TRUE(player.LaunchAndLoad());
    EXPECT_EQ(player.loaded->locationServiceStatus, DeviceCopy);
    EXPECT_EQ(player.loaded->version, version);
    EXPECT_TRUE(player.routes->paths.paths.contains("driver"));
    EXPECT_TRUE(player.routes->patrols.paths.contains("guard"));

    bool isDeleted = false;
    player.Manager().DeleteSaveGame(SaveTarget::All, [&] { isDeleted = true; });
    ASSERT_TRUE(player.game.RunUntil([&] { return isDeleted; }));
    for (const char* key : {"savegame", "playerUnitPaths", "playerUnitPatrolPaths"})
        EXPECT_EQ(player.Admin().UserData(player.id, key), std::nullopt) << key;
}

TEST(CachedSaveGameManagerTest, TheDevicesCopyKeepsItsOwnRoutesThroughAReload) {
    ReturningPlayer player;
    player.PutOnDevice(Document(DeviceCopy, 7));
    player.PutOnBackend(Document(BackendCopy, 5));
    player.Admin().SetUserData(player.id, "playerUnitPaths", R"({"paths":{"stale":[]}})");
    player.Admin().SetUserData(player.id, "playerUnitPatrolPaths", "damaged");
    ASSERT_TRUE(player.LaunchAndLoad());
    player.routes->paths.paths["fresh"] = {{1, 2}};
    player.Manager().Save({}, SaveTarget::LocalOnly);

    player.loaded = nullptr;
    player.Manager().Load({});
    ASSERT_TRUE(player.WaitForLoad());

    EXPECT_THAT(player.routes->paths.paths, testing::ElementsAre(testing::Key("fresh")));
    EXPECT_TRUE(LogCapture::Contains("Failed to deserialize data for key playerUnitPatrolPaths."));
}

// A new device must not take an answer that was damaged on its way for the backend's copy: a
// blank game played in its place would overwrite the copy at the next full save.
TEST(CachedSaveGameManagerTest, ANewDeviceWaitsOutACopyThatWasDamagedOnItsWay) {
    for (const char* damaged : {"", "   ", "null", R"({"version":)"}) {
        ReturningPlayer player;
        player.PutOnBackend(Document(BackendCopy, 40));
        player.game.transport.Answer(
            CopyRequest,
            [&](const HttpRequest& request) {
                HttpResponse response = (*player.game.server)->Handle(request);
                Json answer = *ParseJson(response.body);
                answer["Data"]["Data"]["savegame"]["Value"] = damaged;
                response.body = DumpJson(answer);
                return response;
            },
            1);

        ASSERT_TRUE(player.LaunchAndLoad()) << damaged;
        EXPECT_EQ(player.loaded->locationServiceStatus, BackendCopy) << damaged;
        EXPECT_EQ(player.game.transport.Sent(CopyRequest).size(), 2U);
        EXPECT_TRUE(LogCapture::Contains("Unable to parse save game: "));
    }
}

/// The names of the files in the profile that keep copies the game could not read.
std::vector<std::string> KeptCopies(ReturningPlayer& player) {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(player.game.files.PathOf("")))
        if (entry.path().filename().string().ends_with(".unreadable.json"))
            kept.push_back(entry.path().filename().string());
    return kept;
}

/// How each load's answer comes: whole, with the copy emptied, with the copy emptied and the
/// record's time gone as well, with the copy's key damaged, or as a server error.
enum Arrival : char {
    Whole = 'W',
    Emptied = 'E',
    EmptiedUndated = 'U',
    Renamed = 'R',
    Refused = 'S'
};

void Deliver(ReturningPlayer& player, std::string arrivals) {
    player.game.transport.Answer(
        CopyRequest,
        [&player, arrivals, loads = std::make_shared<std::size_t>(0)](const HttpRequest& request) {
            HttpResponse response = (*player.game.server)->Handle(request);
            const std::size_t load = (*loads)++;
            const char arrival = load < arrivals.size() ? arrivals[load] : Whole;
            if (arrival == Whole) return response;
            if (arrival == Refused) return HttpResponse{.status = 500};
            Json answer = *ParseJson(response.body);
            Json& records = answer["Data"]["Data"];
            if (arrival == Renamed) {
                records["savegamf"] = records["savegame"];
                records.erase("savegame");
                response.body = DumpJson(answer);
                return response;
            }
            Json& record = records["savegame"];
            record["Value"] = "";
            if (arrival == EmptiedUndated) record.erase("LastUpdated");
            response.body = DumpJson(answer);
            return response;
        });
}

// Damage on the way may bring the same empty copy again and again; only the same whole answer,
// load after load with no other answer between, is taken for what the backend holds.
TEST(CachedSaveGameManagerTest, ANewDeviceIsNotFooledByDamageThatLooksAlike) {
    constexpr int Loads = PlayFabSaveGameManager::LoadsOfAnUnreadableCopy;
    const std::string shortOfIt(Loads - 1, Emptied);
    std::string alternating;
    for (int load = 0; load <= Loads; ++load)
        alternating += load % 2 == 0 ? Emptied : EmptiedUndated;
    for (const std::string& arrivals :
         {shortOfIt, shortOfIt + static_cast<char>(Refused) + shortOfIt, alternating,
          std::string(Loads - 1, Renamed)}) {
        SCOPED_TRACE(arrivals);
        ReturningPlayer player;
        player.PutOnBackend(Document(BackendCopy, 40));
        Deliver(player, arrivals);

        player.Launch();
        ASSERT_TRUE(player.game.RunUntil([&] { return player.loaded != nullptr; }, 90));
        EXPECT_EQ(player.loaded->locationServiceStatus, BackendCopy);
        EXPECT_EQ(player.game.transport.Sent(CopyRequest).size(), arrivals.size() + 1);
        EXPECT_THAT(KeptCopies(player), testing::IsEmpty());
    }
}

// A copy that really is blank or unreadable must not keep the player out for good. It is kept in
// the profile before the new game can be written over it.
TEST(CachedSaveGameManagerTest, ACopyThatReadsTheSameWayLoadAfterLoadIsKeptAndGivenUp) {
    const struct {
        std::string stored;
        const char* message;
        /// Which copy the backend holds; none for one that an older game saved.
        std::optional<api::SaveCopyMark> copy;
    } copies[] = {
        {"   ", "Unable to parse save game: the stored copy is empty", std::nullopt},
        {R"({"version":)", "Unable to parse save game: ", std::nullopt},
        {R"({"version":)", "Unable to parse save game: ", api::SaveCopyMark{"a", 9}},
    };
    for (const auto& [stored, message, copy] : copies) {
        SCOPED_TRACE(stored);
        ReturningPlayer player;
        if (copy) Upload(player, stored, *copy);
        else player.PutOnBackend(stored);
        ASSERT_TRUE(player.LaunchAndLoad());
        EXPECT_EQ(player.loaded->locationServiceStatus, NewGame);
        EXPECT_EQ(player.game.transport.Sent(CopyRequest).size(),
                  std::size_t{PlayFabSaveGameManager::LoadsOfAnUnreadableCopy});
        EXPECT_TRUE(LogCapture::Contains(message));

        const auto kept = KeptCopies(player);
        ASSERT_EQ(kept.size(), 1U);
        EXPECT_TRUE(LogCapture::Contains(player.game.files.PathOf(kept.front()).string()));
        const auto keptCopy = [&] {
            const Json answer = *ParseJson(*player.game.files.Read(kept.front()));
            return answer["Data"]["savegame"]["Value"].get<std::string>();
        };
        EXPECT_EQ(keptCopy(), stored);

        player.Manager().Save({}, SaveTarget::All);
        player.game.Step(5);
        EXPECT_TRUE(SaveGame::Factory::Read(*player.Admin().UserData(player.id, "savegame")));
        EXPECT_EQ(keptCopy(), stored);
        LogCapture::Clear();
    }
}

// Route tables without the copy that every save writes beside them are no new player's either;
// only when they come so load after load is the player let in to a new game.
TEST(CachedSaveGameManagerTest, RouteTablesWithoutACopyAreGivenUpOnlyLikeAnUnreadableCopy) {
    ReturningPlayer player;
    player.Admin().SetUserData(player.id, PlayFabSaveGameManager::PlayerPathsKey, "{}");
    ASSERT_TRUE(player.LaunchAndLoad());
    EXPECT_EQ(player.loaded->locationServiceStatus, NewGame);
    EXPECT_EQ(player.game.transport.Sent(CopyRequest).size(),
              std::size_t{PlayFabSaveGameManager::LoadsOfAnUnreadableCopy});
    EXPECT_THAT(KeptCopies(player), testing::SizeIs(1));
}

TEST(CachedSaveGameManagerTest, TheStoredInventoryCountsOnlyWhenTheBackendsCannotBeHad) {
    ReturningPlayer player;
    player.PutOnBackend(
        R"({"version":5,"inventory":{"virtualCurrency":{"CO":77777,"ZZ":1},"items":["kept"]}})");
    player.Admin().GrantCurrency(player.id, "CO", 10);
    ASSERT_TRUE(player.LaunchAndLoad());
    EXPECT_EQ(player.loaded->inventory.GetCurrencyAmount("CO"),
              player.Admin().Balance(player.id, "CO"));
    EXPECT_EQ(player.loaded->inventory.GetCurrencyAmount("ZZ"), 0);
    EXPECT_FALSE(player.loaded->inventory.HasDurableItem("kept"));

    player.game.transport.Break("GetUserInventory", Fault::ServerError);
    ASSERT_TRUE(player.LaunchAndLoad());
    EXPECT_EQ(player.loaded->inventory.GetCurrencyAmount("CO"), 77777);
    EXPECT_TRUE(player.loaded->inventory.HasDurableItem("kept"));
    EXPECT_TRUE(LogCapture::Contains("Inventory error: "));
}

}  // namespace

}  // namespace vusk::test
