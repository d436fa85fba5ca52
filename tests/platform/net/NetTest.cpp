/*
 * Checks how C++ values are mapped to JSON text and back, with dates and their offsets as the
 * hardest case, and how HTTP requests travel through a client and a transport to their callbacks.
 * Clocks and transports are simulated and move when a test advances or steps them. Local dates
 * depend on the running engine's clock, so a test sets the UTC offset before it reads or writes
 * one, and the same text reads differently where no engine runs.
 */
#include <gmock/gmock.h>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonMapping.h"
#include "platform/net/NetworkTransport.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

// The values differ from the positions, so mistaking one for the other would show. A key in a
// document may be the name or the number: `4` is accepted for Light further down.
NAMED_ENUM(Shade, Dark = -1, Light = 4);

struct Sample {
    int count = 3;
    float ratio = 0.1F;
    std::optional<std::string> name;
    OrderedMap<Shade, std::vector<Vector2d>> places;

    // One listing serves both directions, and its order is the order of the members in the written
    // text.
    void MapJson(JsonFields& field) {
        field("count", count);
        field("ratio", ratio);
        field("name", name);
        field("places", places);
    }
};

TEST(JsonMappingTest, WritesEveryMemberInOrderAndReadsItBack) {
    // Light comes before Dark although its value is larger, so the text shows that the map keeps
    // the order of insertion.
    const Sample written{.places = {{Shade::Light, {{1, 2.5}}}, {Shade::Dark, {}}}};
    const std::string text =
        R"({"count":3,"ratio":0.1,"name":null,"places":{"Light":[{"x":1.0,"y":2.5}],"Dark":[]}})";
    EXPECT_EQ(ToJsonText(written), text);

    // Starts with values unlike the written ones: the count must be overwritten, and the null must
    // clear the name.
    Sample read{.count = 0, .name = "old"};
    ASSERT_TRUE(FromJsonText(text, read));
    EXPECT_EQ(ToJsonText(read), text);
}

TEST(JsonMappingTest, ABadDocumentFailsWithThePlace) {
    // The reason leads from the outermost member inwards: `places: 4: 0: x` is the key 4, its
    // first element and that element's x. 4294967296 is 2^32, one more than 32 bits can hold. The
    // long row of brackets must end in an error and not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count":"3"})", "count: expected a whole number"},
        {R"({"count":4294967296})", "count: the number is out of range"},
        {R"({"places":{"Grey":[]}})", "places: Grey: not a valid key"},
        {R"({"places":{"4":[{"x":true}]}})", "places: 4: 0: x: expected a number"},
        {"[]", "expected an object"},
        {"{", "parse error"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        Sample sample;
        const auto read = FromJsonText(text, sample);
        ASSERT_FALSE(read) << reason;
        EXPECT_THAT(read.Error(), testing::HasSubstr(reason));
    }
}

/// Reads a date from its stored text, failing the test where it is none.
DateTime ReadDate(const char* stored) {
    DateTime read;
    // A fatal assertion would not compile here, since GoogleTest allows those only in functions
    // that return void.
    EXPECT_TRUE(FromJson(Json(stored), read)) << stored;
    return read;
}

TEST(JsonMappingTest, ADateWithAnOffsetIsReadAsTheDevicesLocalTimeAndTheRestAsItIs) {
    TestEngine engine;
    engine.clock.SetUtcOffset(TimeSpan::FromHours(2));
    // 10:00 at -05:00 is 15:00 UTC, which a device at +02:00 shows as 17:00. 01:00 at +05:30 is
    // 19:30 UTC on the day before, hence 21:30 on 29 February. Dates with a Z or with no offset
    // keep their clock time and their kind, and lose just the trailing zeros of the fraction.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-01T10:00:00-05:00", "2024-03-01T17:00:00+02:00"},
        {"2024-03-01T10:00:00+01:00", "2024-03-01T11:00:00+02:00"},
        {"2024-03-01T17:00:00+02:00", "2024-03-01T17:00:00+02:00"},
        {"2024-03-01T23:30:00.25-05:00", "2024-03-02T06:30:00.25+02:00"},
        {"2024-03-01T01:00:00+05:30", "2024-02-29T21:30:00+02:00"},
        {"2024-03-01T10:00:00.1200000Z", "2024-03-01T10:00:00.12Z"},
        {"2024-03-01T10:00:00.1234567Z", "2024-03-01T10:00:00.1234567Z"},
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
        {"2020-01-01T00:00:00", "2020-01-01T00:00:00"},
        {"0001-01-01T00:00:00.0500000", "0001-01-01T00:00:00.05"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(ToJsonText(ReadDate(stored)), fmt::format(R"("{}")", written)) << stored;
    // The hour itself is converted, not merely the text written from it.
    EXPECT_EQ(ReadDate("2024-03-01T10:00:00-05:00").Hour(), 17);
}

TEST(JsonMappingTest, ALocalDateIsTheDevicesMomentAndFollowsTheDeviceAcrossSummerTime) {
    TestEngine engine;
    engine.clock.SetUtcOffset(TimeSpan::FromHours(2));
    // 9:00 UTC is 10:00 at +01:00 and 11:00 on this device.
    engine.clock.SetUtcNow(DateTime::Utc(2024, 3, 1, 9));
    EXPECT_EQ(ReadDate("2024-03-01T10:00:00+01:00"), Time::DeviceLocal());
    EXPECT_EQ(Time::DeviceLocal().Hour(), 11);

    engine.clock.SetUtcNow(DateTime::Utc(2024, 3, 31, 0, 30));
    // Written in winter time, read after the clocks went forward.
    EXPECT_EQ(ReadDate("2024-03-31T01:30:00+01:00"), Time::DeviceLocal());

    // Taken in winter time, written after the clocks went forward.
    engine.clock.SetUtcOffset(TimeSpan::FromHours(1));
    const DateTime taken = Time::DeviceLocal();
    engine.clock.SetUtcOffset(TimeSpan::FromHours(2));
    // Taken as 01:30 at +01:00 and written an hour later on the clock: the value stands for a
    // moment, and the offset is the one the device has when it is written.
    EXPECT_EQ(ToJsonText(taken), R"("2024-03-31T02:30:00+02:00")");
    EXPECT_EQ(ReadDate("2024-03-31T02:30:00+02:00"), Time::DeviceLocal());
}

TEST(JsonMappingTest, WhereNoGameRunsALocalDateKeepsItsOffset) {
    // The result depends on this, so an engine left alive by something else must stop the test
    // here.
    ASSERT_FALSE(Engine::IsRunning());
    EXPECT_EQ(ToJsonText(ReadDate("2024-03-01T10:00:00-05:00")), R"("2024-03-01T10:00:00-05:00")");
}

TEST(HttpClientTest, ARequestIsAnsweredOnceAndOnlyToALivingOwner) {
    TestEngine engine;
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) {
        // Joins body and error, so that a single list shows either outcome in the order of
        // arrival.
        answers.push_back(response.body + response.error);
    };
    engine.transport.Answer("/quick", "hello");
    engine.transport.Break("/slow", Fault::AnswerHeld);

    const Owner owner;
    auto& http = engine.Get<HttpClient>();
    http.Send(&owner, {.url = "http://host/quick"}, note);
    http.Send(&owner, {.url = "http://host/slow", .timeoutSeconds = 2}, note);
    // This owner dies at the end of the statement, so its request must bring no answer.
    http.Send(std::make_unique<Owner>().get(), {.url = "http://host/quick"}, note);
    // Even a quick answer waits for the engine to step; no callback runs inside `Send`.
    EXPECT_TRUE(answers.empty());

    // Outlasts the timeout of 2 s. The held answer is released after that and must not call back a
    // second time.
    engine.Run(3);
    engine.transport.ReleaseHeld();
    engine.Step();
    EXPECT_THAT(answers, testing::ElementsAre("hello", "Request timeout"));
    // The timed-out request and the one whose owner died must both have left the count.
    EXPECT_EQ(http.RequestsInFlight(), 0);
}

TEST(TestTransportTest, ALateRequestReachesTheServerOnceItsTimeHasComeAndIsNeverAnswered) {
    ManualClock clock{StartOfTests()};
    std::vector<std::string> served;
    TestTransport transport([&](const HttpRequest& request) {
        served.push_back(request.url);
        return HttpResponse{.status = 200, .body = "done"};
    });
    transport.UseClock(clock);
    transport.lateSeconds = 25;
    // The rule is used up by the first request, so the second, sent to a matching address, is
    // served at once.
    transport.Break("/late", Fault::ArrivesLate, 1);
    int answers = 0;
    const auto send = [&](const char* url) {
        transport.Send({.url = url}, [&](const HttpResponse&) { ++answers; });
    };
    send("http://host/late/1");
    clock.Advance(TimeSpan::FromSeconds(1));
    send("http://host/late/2");

    // 24.9 s after the first request, just short of its 25; the 0.2 s added below bring it to
    // 25.1.
    clock.Advance(TimeSpan::FromSeconds(23.9));
    transport.DeliverLate();
    EXPECT_THAT(served, testing::ElementsAre("http://host/late/2"));
    ASSERT_EQ(transport.OnTheirWay().size(), 1U);
    EXPECT_EQ(transport.OnTheirWay().front().url, "http://host/late/1");

    clock.Advance(TimeSpan::FromSeconds(0.2));
    transport.DeliverLate();
    // More time and another delivery show that a late request is served once and not again.
    clock.Advance(TimeSpan::FromMinutes(5));
    transport.DeliverLate();
    EXPECT_THAT(served, testing::ElementsAre("http://host/late/2", "http://host/late/1"));
    EXPECT_THAT(transport.OnTheirWay(), testing::IsEmpty());
    EXPECT_EQ(answers, 1);
}

TEST(NetworkTransportTest, ReadsNoLocalFiles) {
    // Starts out as a success, so the check also fails if the callback has not run by the time
    // `Send` returns.
    HttpResponse answer{.status = 200};
    NetworkTransport("test").Send({.url = "file:///etc/hostname"},
                                  [&](HttpResponse response) { answer = response; });
    EXPECT_FALSE(answer.IsSuccess());
}

}  // namespace
}  // namespace vusk::test
