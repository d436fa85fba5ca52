/*
 * Drives the server to its bounds in memory, disk space, stored size per player and waiting for a
 * lock. The tests mostly provoke a refusal, check its status and error, and then check that the
 * stored data or its version has not moved; many also show that a permitted request is still
 * taken. Helpers such as FileSizeLimit and OtherWriter create the shortage within a test, and
 * their place and order decide which calls feel it. Raw bodies go through Post where the HTTP
 * status counts, typed requests through ann where the result does.
 */
#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/net/JsonReading.h"
#include "server/analytics/AnalyticsService.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/JsonTexts.h"
#include "tests/support/OtherWriter.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class BackendLimitsTest : public testing::Test {
protected:
    // Hands the body over as written, without the typed requests, so that oversized text arrives
    // unchanged and the HTTP status can be seen.
    HttpResponse Post(const char* operation, std::string body) {
        return server->Handle({.method = "POST",
                               .url = std::string(api::PathPrefix) + operation,
                               .headers = {{"Authorization", bearer}},
                               .body = std::move(body)});
    }

    /// Events for the collector, as a game sends them.
    HttpResponse Collect(std::string body) {
        // The collector takes Basic authentication, user and password joined by a colon in Base64,
        // and not the player's token. Reading the password from the running server keeps the two
        // in step.
        const std::string password =
            server->GameSettings().Get(server::AnalyticsService::CollectorPasswordSetting);
        return server->Handle(
            {.method = "POST",
             .url = std::string(TestServer::BaseUrl) + "/collector/games/vusk/events",
             .headers = {{"Authorization", "Basic " + Digest::ToBase64("vusk:" + password)}},
             .body = std::move(body)});
    }

    // A body that is not a backend error is reported as a failure and printed, but the test goes
    // on with whatever was read.
    static BackendError ErrorIn(const HttpResponse& response) {
        BackendError error;
        EXPECT_TRUE(FromJsonText(response.body, error)) << response.body;
        return error;
    }

    TestServer server;
    TestCaller ann{server, "anns-phone"};
    // Initialized last, since it needs ann's login and through her the server. Tests that restart
    // the server go on using it, which relies on tickets outliving a restart.
    std::string bearer = "Bearer " + ann.LogIn().entityToken.token;
};

TEST_F(BackendLimitsTest, ABodyThatWouldTakeTooMuchMemoryIsRefusedBeforeItTakesIt) {
    VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE();
    constexpr std::size_t Size = 15U << 20U;
    // What a call holds besides the document: its answer, the log, the allocator's own rounding.
    constexpr std::size_t Slack = 4U << 20U;
    // A tiny element such as "{}" takes two or three characters of text but a whole node once
    // parsed, so a body of allowed length can need many times its size. The list of longer strings
    // is about as long and is taken, because it holds far fewer nodes.
    const struct {
        const char* operation;
        std::string body;
        int status;
    } cases[] = {
        {"Login", R"({"CustomTags":)" + ListOf("{}", Size) + "}", 413},
        {"UpdateUserData", R"({"Data":)" + ObjectOf(R"("")", Size) + "}", 413},
        {"GetUserData", ListOf("[[]]", Size), 413},
        {"WritePlayerEvent", ObjectOf("[0,0,0,0,0,0,0,0]", Size), 413},
        {"GetUserData", R"({"Keys":)" + ListOf("0", Size) + "}", 413},
        {"GetUserData", R"({"Keys":)" + ListOf("true", Size) + "}", 413},
        // Taken, and answered.
        {"GetUserData", R"({"Keys":)" + ListOf(R"("the key of another kind")", Size) + "}", 200},
        // 100,000 keys, none of them a login's.
        {"Login", ObjectOf("0", 1'300'000), 400},
    };
    for (const auto& [operation, body, status] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", operation, body.substr(0, 40)));
        HttpRequest request{.method = "POST",
                            .url = std::string(api::PathPrefix) + operation,
                            .headers = {{"Authorization", bearer}},
                            .body = body};
        // Started after the body and the request's copy of it exist, so their megabytes do not
        // count as growth caused by the call.
        const PeakMemory memory;
        const auto response = server->Handle(request);
        // The peak may reach what the server grants for a body of this length plus 4 MB. The
        // second check looks at what remains afterwards, so that neither a refused nor an accepted
        // document stays in memory.
        EXPECT_LE(memory.Growth(), server::MostJsonBytes(body.size()) + Slack);
        EXPECT_LT(memory.Kept(), Slack);
        EXPECT_EQ(response.status, status);
        if (status != 200) EXPECT_FALSE(ErrorIn(response).message.empty());
    }
    // The refused write must not have stored any part of its data.
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "k0"));
}

TEST_F(BackendLimitsTest, EventsThatWouldTakeTooMuchMemoryAreRefusedLikewise) {
    // Both bodies are made to the same size, 2 MB, so length alone does not decide: the list of
    // empty objects is refused, while the list of full events passes.
    EXPECT_EQ(Collect(R"({"Events":)" + ListOf("{}", 2U << 20U) + "}").status, 413);
    const char* event = R"({"eventType":"operationFinished","eventParams":{"operationId":"17",)"
                        R"("eventUUID":"0f5e2a9c-1b7d-4e38-9a61-3c2d8b7f4e10"}})";
    EXPECT_EQ(Collect(R"({"Events":)" + ListOf(event, 2U << 20U) + "}").status, 204);
}

TEST_F(BackendLimitsTest, EventsThatDoNotFitOnTheDiskLeaveNothingOfThemselves) {
    const auto events = [](std::initializer_list<std::string_view> names) {
        Json list = Json::array();
        for (const auto name : names)
            list.push_back({{"eventType", name}, {"eventParams", {{"padding", "0123456789"}}}});
        return DumpJson({{"Events", list}});
    };
    // Read directly from the disk at the end, so the test sees what was really written and not
    // just what the server acknowledged.
    const auto file = server.options.dataFolder / server::AnalyticsService::EventsFile;
    ASSERT_EQ(Collect(events({"first", "second"})).status, 204);
    {
        // The first of the refused events would fit in part, the second not at all.
        const FileSizeLimit full(std::filesystem::file_size(file) + 30);
        ASSERT_TRUE(full.IsInForce());
        EXPECT_EQ(Collect(events({"refused", "refused too"})).status, 500);
    }
    // The limit is lifted by now, so this batch has room. Had a torn piece of a refused event
    // stayed in the file, "third" would be appended to it and that line would no longer parse.
    ASSERT_EQ(Collect(events({"third"})).status, 204);

    // Each acknowledged event reads back, once, and nothing else.
    std::vector<std::string> stored;
    for (const auto& line : Text::Split(*ReadFile(file), '\n')) {
        // The text after the last line break is an empty piece, not an event.
        if (line.empty()) continue;
        const auto event = ParseJson(line);
        ASSERT_TRUE(event) << line;
        stored.push_back(JsonMember(*event, "eventType").get<std::string>());
    }
    EXPECT_THAT(stored, testing::ElementsAre("first", "second", "third"));
}

TEST_F(BackendLimitsTest, TheLargestSaveGameIsTakenWithItsRoutes) {
    // As the game sends them: the save game and its two route tables as JSON texts, together
    // nearly as large as a body may be, and eight times as large as the most that the rules allow.
    constexpr std::size_t Size = 4U << 20U;
    // The size of each of the three texts, 4 MB, so together they hold about 12 MB before they are
    // put into the request.
    const std::string saveGame =
        ListOf(R"({"guid":"0f5e2a9c-1b7d-4e38-9a61-3c2d8b7f4e10","coords":{"x":52.520008,)"
               R"("y":13.404954},"level":3,"isBusy":false,"streetName":"Lindenstraße"})",
               Size);
    const std::string routes = ObjectOf(ListOf(R"({"x":52.520008,"y":13.404954})", 3'000), Size);
    const api::UpdateUserDataRequest update{.data = {{"savegame", saveGame},
                                                     {"playerUnitPaths", routes},
                                                     {"playerUnitPatrolPaths", routes}}};
    // The values are JSON texts inside JSON strings, so each of their quotes gains a backslash and
    // the body grows beyond the sum of the values.
    const std::string body = DumpJson(ToJson(update));
    // These two guard the setup: the body must stay under 16 MB and yet be over 12 MB, or the test
    // would no longer try a large one.
    ASSERT_LT(body.size(), 16U << 20U);
    ASSERT_GT(body.size(), 12U << 20U);

    ann.Ask(update);
    // Compared in full with what was sent, so a shortened or rewritten value would show.
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "savegame"), saveGame);
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "playerUnitPatrolPaths"), routes);
}

TEST_F(BackendLimitsTest, AWriteWaitsForAnotherWriterAndIsAnsweredOnceItIsDone) {
    OtherWriter other(server);
    // Post blocks this thread, so the lock has to be released from another. The thread is declared
    // after the writer it refers to and is therefore joined before that writer is destroyed. The
    // server's busy timeout must be longer than this half second.
    std::jthread releasing([&] {
        std::this_thread::sleep_for(500ms);
        other.Release();
    });
    const auto response = Post("UpdateUserData", R"({"Data": {"a": "1"}})");
    EXPECT_EQ(response.status, 200) << response.body;
    // Joined here so that the release is complete before the stored value is read, rather than at
    // the end of the test.
    releasing.join();
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "a"), "1");
}

TEST_F(BackendLimitsTest, AWriteThatWaitsLongerThanItMayFailsClearlyAndChangesNothing) {
    // Set before the restart, which starts the server with the shorter timeout; the refusals below
    // then come after a fifth of a second.
    server.options.busyTimeout = 200ms;
    server.Restart();
    const int version = ann.Ask(api::GetUserDataRequest{}).dataVersion;
    {
        OtherWriter other(server);
        const auto response = Post("UpdateUserData", R"({"Data": {"a": "1"}})");
        EXPECT_EQ(response.status, 503);
        EXPECT_THAT(ErrorIn(response).message, HasSubstr("busy"));
        // The same write again as a typed request: the message must also tell the player that
        // nothing was changed.
        EXPECT_THAT(ann.ErrorOf(api::UpdateUserDataRequest{.data = {{"a", "1"}}}).message,
                    HasSubstr("nothing has changed"));
        other.Release();
    }
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "a"));
    // An equal version rules out a write that was begun and counted without its value being
    // visible.
    EXPECT_EQ(ann.Ask(api::GetUserDataRequest{}).dataVersion, version);
    // The identical write now passes, so the refusals were due to the other writer alone and left
    // nothing blocked behind them.
    ann.Ask(api::UpdateUserDataRequest{.data = {{"a", "1"}}});
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "a"), "1");
}

/// The size of the data folder's largest file: a limit on the size of files takes effect above it.
std::uintmax_t LargestFileIn(const std::filesystem::path& folder) {
    // Remains 0 for an empty folder. Entries that are not regular files are passed over.
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) largest = std::max(largest, entry.file_size());
    return largest;
}

TEST_F(BackendLimitsTest, AWriteOnAFullDiskIsAnsweredWithTheBackendsErrorAndChangesNothing) {
    // Gives the failing write an old value to replace, so that the check can tell "unchanged" from
    // "never there".
    ann.Ask(api::UpdateUserDataRequest{.data = {{"a", "1"}}});
    const int version = ann.Ask(api::GetUserDataRequest{}).dataVersion;
    const api::UpdateUserDataRequest large{.data = {{"a", std::string(4U << 20U, 'x')}}};
    // Declared outside the block so that it is examined after the limit is gone, when the test's
    // own reads and writes are no longer held back.
    HttpResponse response;
    {
        // Leaves 64 KB above the largest file: existing files can still grow a little, but the 4
        // MB value cannot fit. A limit below that size would already stop small writes to the
        // largest file.
        const FileSizeLimit full(LargestFileIn(server.options.dataFolder) + (64U << 10U));
        ASSERT_TRUE(full.IsInForce());
        response = Post("UpdateUserData", DumpJson(ToJson(large)));
    }
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(FindHeader(response.headers, "Content-Type"), "application/json");
    const BackendError error = ErrorIn(response);
    // A full disk must reach the game as a regular backend error in JSON, with a message, not as a
    // bare status.
    EXPECT_EQ(error.code, BackendErrorCode::Unknown);
    EXPECT_FALSE(error.message.empty());

    EXPECT_EQ(server.Admin().UserData(ann.playerId, "a"), "1");
    EXPECT_EQ(ann.Ask(api::GetUserDataRequest{}).dataVersion, version);
    // With room again, the same write is taken.
    ann.Ask(large);
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "a")->size(), 4U << 20U);
}

TEST_F(BackendLimitsTest, APlayerStoresNoMoreThanItsBoundAndMayAlwaysStoreLess) {
    constexpr std::size_t MB = 1U << 20U;
    const auto text = [](std::size_t size) { return std::string(size, 'x'); };
    // The cases build on one another, so their order matters. In MB: 15, then 15 + 9 = 24, exactly
    // the bound; one more byte is refused twice, as a new key and as a larger save. The smaller
    // save brings it to 14 + 9 = 23, the key k to 24, removing the 9 leaves 15, and the last 8
    // make 23.
    const struct {
        const char* form;
        api::UpdateUserDataRequest update;
        bool isTaken;
    } cases[] = {
        {"the largest save", {.data = {{"savegame", text(15 * MB)}}}, true},
        {"its routes beside it", {.data = {{"playerUnitPaths", text(9 * MB)}}}, true},
        {"one more key past the bound", {.data = {{"k", text(1)}}}, false},
        {"a larger save past the bound", {.data = {{"savegame", text(15 * MB + 1)}}}, false},
        {"a smaller save in its place", {.data = {{"savegame", text(14 * MB)}}}, true},
        {"as much again as the bound leaves", {.data = {{"k", text(MB)}}}, true},
        {"a key removed", {.keysToRemove = {"playerUnitPaths"}}, true},
        {"another key in its place", {.data = {{"other", text(8 * MB)}}}, true},
    };
    for (const auto& [form, update, isTaken] : cases) {
        // Asking for a key that is not stored brings back the version without megabytes of values.
        const int version = ann.Ask(api::GetUserDataRequest{{"none"}}).dataVersion;
        const BackendError error = ann.ErrorOf(update);
        if (isTaken) {
            // ErrorOf also serves for calls that succeed; it then answers with the code Success.
            EXPECT_EQ(error.code, BackendErrorCode::Success) << form << ": " << error.Report();
            continue;
        }
        EXPECT_EQ(error.code, BackendErrorCode::InvalidRequest) << form;
        EXPECT_EQ(error.message, "A player stores at most 24 MB") << form;
        // A refused write must not raise the version either.
        EXPECT_EQ(ann.Ask(api::GetUserDataRequest{{"none"}}).dataVersion, version) << form;
    }
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "playerUnitPaths"));
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "savegame")->size(), 14 * MB);
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "k")->size(), MB);
    // The bound is the player's own: another stores as much.
    TestCaller bea{server, "beas-phone"};
    // Her 15 MB would not fit beside the 23 MB ann now holds if the bound were shared.
    bea.LogIn();
    EXPECT_EQ(bea.ErrorOf(cases[0].update).code, BackendErrorCode::Success);
}

/// The room that a read of the player's data holds before its call is made: its answer writes each
/// value as a JSON string, which escaping may make several times as large as what is stored.
TEST_F(BackendLimitsTest, TheRoomOfAReadsAnswerCountsEachValueAsTheAnswerWritesIt) {
    constexpr std::size_t Size = 1U << 20U;
    std::string mixed;
    // The literal is eight bytes long, as the ä takes two in UTF-8, and the index walks through
    // them one by one. Size is a multiple of eight, so the text ends on a whole round and no
    // letter is cut in half.
    for (std::size_t index = 0; mixed.size() < Size; ++index)
        mixed += "\"\\\n\x01\x1fäx"[index % 8];
    const struct {
        const char* form;
        std::string value;
    } cases[] = {
        {"plain letters", std::string(Size, 'a')},
        {"quotes", std::string(Size, '"')},
        {"control characters", std::string(Size, '\x01')},
        {"all kinds, letters beyond ASCII among them", mixed},
        {"a save game of JSON", ListOf(R"({"guid":"0f5e2a9c","coords":{"x":52.52}})", Size)},
    };
    const auto callers = server->Callers();
    for (const auto& [form, value] : cases) {
        SCOPED_TRACE(form);
        server.Admin().SetUserData(ann.playerId, "savegame", value);
        // A key with quotes in it, because names are escaped in the answer as well. 1000 is 125
        // rounds of eight, so the cut does not split an ä in the mixed text.
        server.Admin().SetUserData(ann.playerId, "other \"key\"", value.substr(0, 1000));
        // Asked once for a single key by name and once without naming any.
        for (const char* keys : {R"({"Keys":["savegame"]})", "{}"}) {
            const HttpRequest request{.method = "POST",
                                      .url = std::string(api::PathPrefix) + "GetUserData",
                                      .headers = {{"Authorization", bearer}},
                                      .body = keys};
            // Asked before the call and for the same request, with nothing written in between, so
            // the figure and the answer speak of the same data.
            const std::size_t room = callers.answerSize(request, ann.playerId);
            const auto answer = server->Handle(request);
            ASSERT_EQ(answer.status, 200);
            EXPECT_GE(room, answer.body.size()) << keys;
            // Measured, not guessed at from the worst.
            EXPECT_LE(room, answer.body.size() + 1024) << keys;
        }
    }
}

TEST_F(BackendLimitsTest, ASaveThatWouldLeaveTheDiskBelowItsFloorIsRefusedAndPlayGoesOn) {
    ann.Ask(api::UpdateUserDataRequest{.data = {{"savegame", std::string(1000, 'x')}}});
    // More than any disk has free.
    server.options.freeDiskFloor = std::numeric_limits<std::uintmax_t>::max() / 2;
    // The server starts anew with the floor in place; the save of 1000 bytes was stored before
    // that.
    server.Restart();
    const int version = ann.Ask(api::GetUserDataRequest{{"none"}}).dataVersion;

    // 1001 bytes against the 1000 stored. A single byte of growth is enough for the refusal,
    // whereas the rewrite with 1000 other letters further down is taken.
    const auto grown =
        Post("UpdateUserData", R"({"Data": {"savegame": ")" + std::string(1001, 'y') + R"("}})");
    EXPECT_EQ(grown.status, 500);
    const BackendError error = ErrorIn(grown);
    EXPECT_EQ(error.code, BackendErrorCode::Unknown);
    // The status and the code are those of a disk that is really full; the message tells this case
    // apart.
    EXPECT_EQ(error.message, "The server's disk is nearly full; nothing has changed");
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "savegame"), std::string(1000, 'x'));
    EXPECT_EQ(ann.Ask(api::GetUserDataRequest{{"none"}}).dataVersion, version);

    // What holds no more is taken, and so is what only changes a balance or a statistic.
    ann.Ask(api::UpdateUserDataRequest{.data = {{"savegame", std::string(1000, 'z')}}});
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "savegame"), std::string(1000, 'z'));
    ann.Ask(api::UpdatePlayerStatisticsRequest{{{"CoinsDaily", 3}}});
    // Removing data has to work below the floor too, as it is a way to hold less.
    ann.Ask(api::UpdateUserDataRequest{.keysToRemove = {"savegame"}});
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "savegame"));
}

TEST_F(BackendLimitsTest, ACallThatOnlyReadsIsAnsweredWhileAnotherWriterHoldsTheLock) {
    // Short, so that the write expected to fail further down does not hold up the test.
    server.options.busyTimeout = 200ms;
    server.Restart();
    ann.Ask(api::UpdateUserDataRequest{.data = {{"a", "1"}}});
    OtherWriter other(server);
    // The other writer already holds the lock here and keeps it until Release, so an answer means
    // that the read did not wait for it.
    const auto read = Post("GetUserData", R"({"Keys": ["a"]})");
    EXPECT_EQ(read.status, 200) << read.body;
    EXPECT_THAT(read.body, HasSubstr(R"("Value":"1")"));
    // A write in the same call waits, and then refuses, as before.
    EXPECT_EQ(Post("UpdateUserData", R"({"Data": {"a": "2"}})").status, 503);
    other.Release();
    // Still the first value: the refused write has not slipped in after the release.
    EXPECT_EQ(server.Admin().UserData(ann.playerId, "a"), "1");
}

}  // namespace
}  // namespace vusk::test
