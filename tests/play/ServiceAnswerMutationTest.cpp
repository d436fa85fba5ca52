#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "map/geocoding/IReverseGeocodingService.h"
#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/play/TestPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTiles.h"
#include "tests/support/Mutator.h"

// Every service that the game calls answers with damage, while the game starts, plays, goes to
// the background and comes back. Nothing may crash, and the player's game must survive it.

namespace vusk::test {
namespace {

/// Each service is damaged in this many rounds of a start and a few minutes of play.
constexpr int Rounds = 3;

struct Service {
    const char* name;
    /// What the addresses or bodies of its requests contain.
    const char* pattern;
};

void PrintTo(const Service& service, std::ostream* out) {
    *out << service.name;
}

const Service Services[] = {
    {"Backend", "/backend/"},
    {"SaveCopy", "/backend/GetUserData"},
    {"Inventory", "/backend/GetUserInventory"},
    {"CloudFunctions", "/backend/ExecuteFunction"},
    {"Weather", "GetWeatherDataFunction"},
    {"RasterTiles", "/tiles/styles/"},
    {"VectorTiles", "/tiles/vector/"},
    {"Routing", "/osrm/"},
    {"Geocoding", "/geocoding/"},
    {"Nominatim", "/nominatim/"},
    {"Analytics", "/collector/"},
    {"Experiments", "/experiments/"},
    {"AddressEcho", "/ip"},
    {"Clock", "/time"},
    {"Downloads", "/content/"},
};

/// Answers as the server does, and then damages most of the answers: always the first, since a
/// service may be asked only once.
class DamagedAnswers {
public:
    DamagedAnswers(TestServer& server, std::uint64_t seed, std::uint64_t round)
        : server(server), mutator(seed, round) {}

    HttpResponse operator()(const HttpRequest& request) {
        HttpResponse response = server->Handle(request);
        switch (calls++ == 0 ? 1 + mutator.Below(5) : mutator.Below(6)) {
        case 0: return response;
        case 1: Damage(response.headers); break;
        case 2: response.status = DamagedStatuses[mutator.Below(std::size(DamagedStatuses))]; break;
        default: response.body = mutator.Any(response.body);
        }
        return response;
    }

    int Calls() const { return calls; }

private:
    static constexpr int DamagedStatuses[] = {0, 100, 204, 302, 404, 429, 500, 503, 999, -1};

    void Damage(HttpHeaders& headers) {
        if (headers.empty() || mutator.Below(3) == 0) {
            headers.emplace_back("Date", mutator.Bytes("Mon, 28 Dec 2026 23:30:00 GMT"));
            return;
        }
        auto& [name, value] = headers[mutator.Below(headers.size())];
        if (mutator.Below(2) == 0) value = mutator.Bytes(value);
        else name.clear();
    }

    TestServer& server;
    Mutator mutator;
    int calls = 0;
};

/// A season that runs through every test, so that its content is downloaded.
constexpr const char* LiveSeason =
    R"({"isSeasonalEventLive":true,"seasonalEvent":{"Id":"summer","Description":"Summer",)"
    R"("StartTimeUtc":"2026-01-01T00:00:00Z","EndTimeUtc":"2027-06-01T00:00:00Z"}})";

/// A player past the tutorials, with a station, two engines and a mark in the save game.
class DamagedWorld {
protected:
    DamagedWorld() {
        (*world.server)->Admin().SetTitleData("seasonalEventsConfig", LiveSeason);
        // Neither the login bonus nor a sale may change what the test counts.
        buildings = static_cast<int>(world.Saved().buildings.size());
        world.Saved().finishedOpsCount = FinishedMark;
        world.Hub().Save({}, SaveTarget::All);
        world.Run(1);
    }

    /// Starts the game, plays a few minutes if it can, and goes to the background for a while.
    void PlayThroughTheDamage() {
        world.Kill();
        world.PassTime(TimeSpan::FromHours(1));
        world.Launch();
        world.Run(40);
        LoadVisibleTiles(world);
        if (world.Hub().IsPlaySessionValid()) {
            // As a player who places buildings would, past the map service's weekly quota.
            for (int place = 0; place < 3; ++place)
                world.Get<IReverseGeocodingService>().SearchForFeaturesAsync(
                    TestWorld::At(100.0 * place, 50), [](const auto&, const auto&) {}, false);
            player.Play(TimeSpan::FromMinutes(3));
        }
        world.StayAway(TimeSpan::FromMinutes(10));
        world.Run(10);
    }

    /// The player's game is still the one that it was, on both sides, once the damage is over.
    void ExpectTheGameKept() {
        world.transport.ClearRules();
        world.Play();
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_GE(world.Saved().finishedOpsCount, FinishedMark);
        EXPECT_GE(std::ssize(world.Saved().buildings), buildings);
        world.Hub().Save({}, SaveTarget::All);
        world.Run(1);
        const auto onBackend = SaveGame::Factory::Read(
            *(*world.server)->Admin().UserData(world.PlayerId(), "savegame"));
        ASSERT_TRUE(onBackend) << onBackend.Error();
        EXPECT_GE((*onBackend)->finishedOpsCount, FinishedMark);
    }

    static constexpr int FinishedMark = 41;
    TestWorld world;
    TestPlayer player{world};
    int buildings = 0;
};

class ServiceAnswerMutationTest : public DamagedWorld, public testing::TestWithParam<Service> {};

TEST_P(ServiceAnswerMutationTest, NoDamagedAnswerCrashesTheGameOrCostsTheSaveGame) {
    const std::uint64_t seed = Mutator::SuiteSeed();
    int calls = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
        DamagedAnswers answers(*world.server, seed, static_cast<std::uint64_t>(round));
        world.transport.Answer(GetParam().pattern, std::ref(answers));

        PlayThroughTheDamage();
        calls += answers.Calls();

        ExpectTheGameKept();
        if (HasFatalFailure()) return;
        LogCapture::Clear();
    }
    EXPECT_GT(calls, 0) << "The game never called this service.";
}

/// Keys that the game reads but the server does not serve, with a value of the kind that is read.
const std::pair<const char*, const char*> UnservedTitleData[] = {
    {"AdsIntervalInMinutes", "5"},
    {"OperationsSpawnTimer", "45"},
    {"OperationsSpawnDensity", "1.5"},
    {"priorityCallTimer", "600"},
    {"maxBuildingsPerAreaPerType", "3"},
    {"MaxBuildingsGeocodingRequestsPerWeek", "100"},
    {"LeagueVersion", "2"},
};

class TitleDataMutationTest : public DamagedWorld, public testing::Test {
protected:
    /// What the server gives the game, as the game receives it.
    std::map<std::string, std::string> ServedTitleData() {
        std::string answer;
        world.transport.Answer("/backend/GetTitleData", [&](const HttpRequest& request) {
            HttpResponse response = (*world.server)->Handle(request);
            answer = response.body;
            return response;
        });
        world.Play();
        world.transport.ClearRules();
        api::TitleDataResult result;
        EXPECT_TRUE(FromJsonText(DumpJson(JsonMember(*ParseJson(answer), "Data")), result));
        return result.data.value_or(std::map<std::string, std::string>{});
    }
};

// A third of the title data is damaged in each round: a value of the wrong type, a list where an
// object belongs, a number out of range, or JSON cut short.
TEST_F(TitleDataMutationTest, NoDamagedValueCrashesTheGameOrCostsTheSaveGame) {
    constexpr int TitleDataRounds = 6;
    std::map<std::string, std::optional<std::string>> intact;
    for (const auto& [key, value] : ServedTitleData()) intact[key] = value;
    ASSERT_GT(intact.size(), 10U);
    std::map<std::string, std::string> original;
    for (const auto& [key, value] : intact) original[key] = *value;
    for (const auto& [key, value] : UnservedTitleData) {
        intact.try_emplace(key, std::nullopt);
        original.try_emplace(key, value);
    }

    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int round = 0; round < TitleDataRounds; ++round) {
        Mutator mutator(seed, static_cast<std::uint64_t>(round));
        std::string damage;
        for (const auto& [key, value] : original) {
            if (mutator.Below(3) != 0) continue;
            const std::string damaged = mutator.Any(value);
            (*world.server)->Admin().SetTitleData(key, damaged);
            damage += fmt::format("\n  {}: {}", key, mutator.Last());
        }
        SCOPED_TRACE(fmt::format("seed {}, round {}:{}", seed, round, damage));

        PlayThroughTheDamage();
        for (const auto& [key, value] : intact) (*world.server)->Admin().SetTitleData(key, value);
        ExpectTheGameKept();
        if (HasFatalFailure()) return;
        LogCapture::Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(, ServiceAnswerMutationTest, testing::ValuesIn(Services),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk::test
