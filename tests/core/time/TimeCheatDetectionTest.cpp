/*
 * The device clock is compared with the Date header of a web answer, to check when the device's
 * time is accepted and when a missing or unreadable answer lets it pass. The fixture binds the
 * services, points the check at a local address and turns the asynchronous callback into a plain
 * bool by running the engine until it arrives. The last test covers the clock the game reads,
 * which keeps to a fallback until the system time is confirmed.
 */
#include <gmock/gmock.h>

#include "core/startup/CoroutineRunner.h"
#include "core/time/TimeCheatDetection.h"
#include "core/time/VuskDateTime.h"
#include "foundation/settings/PlayFabTitleData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

struct TimeCheatDetectionTest : testing::Test {
    TimeCheatDetectionTest() {
        engine.Services().Bind<CoroutineRunner>();
        engine.Services().Bind<PlayFabTitleData, ITitleData>();
        engine.Services().Start();
        SetUrl("http://127.0.0.1/time");
    }

    void SetUrl(const char* url) {
        engine.settings.Set(std::string(TimeCheatDetection::DefaultUrlSetting), url);
    }

    void AnswerWith(const std::string& date) {
        engine.transport.Answer("/time", [date](const HttpRequest&) {
            return HttpResponse{.status = 200, .headers = {{"date", date}}};
        });
    }

    bool Check() {
        std::optional<bool> isValid;
        detection.Check(
            [&](TimeCheatDetectionResult result) { isValid = result.isLocalTimeValid; });
        // A check that never answers fails here, and the false returned below is then no verdict
        // on the clock.
        EXPECT_TRUE(engine.RunUntil([&] { return isValid.has_value(); }));
        return isValid.value_or(false);
    }

    TestEngine engine;
    TimeCheatDetection detection;
};

TEST_F(TimeCheatDetectionTest, TheClockMayBeOffByTenMinutesEitherWay) {
    AnswerWith("Tue, 15 Feb 2022 13:05:09 GMT");
    // The limit of 600 seconds holds for whole seconds in both directions: 600.9 passes as 600
    // would, while 601 and -601.1 fail.
    const std::pair<double, bool> cases[] = {
        {0, true}, {600.9, true}, {601, false}, {-600.9, true}, {-601.1, false}};
    for (const auto& [offset, isValid] : cases) {
        engine.clock.SetUtcNow(DateTime::Utc(2022, 2, 15, 13, 5, 9).AddSeconds(offset));
        EXPECT_EQ(Check(), isValid) << offset;
    }
    // HEAD is enough, since the answer's body is not used.
    EXPECT_EQ(engine.transport.Sent().front().method, "HEAD");
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

TEST_F(TimeCheatDetectionTest, AnUnreadableHeaderNeverBlocksPlay) {
    // Among these are a date without a time, an unknown month, a letter within the day, a day that
    // February lacks and an hour past 23.
    for (const char* header :
         {"", "Tue, 15 Feb 2022", "Tue, 15 Foo 2022 13:05:09 GMT", "Tue, 1x Feb 2022 13:05:09 GMT",
          "Tue, 31 Feb 2022 13:05:09 GMT", "Tue, 15 Feb 2022 24:00:00 GMT"}) {
        LogCapture::Clear();
        AnswerWith(header);
        EXPECT_TRUE(Check()) << header;
        EXPECT_TRUE(LogCapture::Contains("'Date' response header value")) << header;
    }
}

TEST_F(TimeCheatDetectionTest, WithoutAServerTimeTheDeviceIsTrusted) {
    AnswerWith("Tue, 15 Feb 2022 13:05:09 GMT");
    // The clock must be wrong to begin with, or the passes below would prove nothing about the
    // faults.
    ASSERT_FALSE(Check());
    for (const Fault fault : {Fault::Offline, Fault::NoAnswer, Fault::ServerError}) {
        engine.transport.Break("/time", fault);
        EXPECT_TRUE(Check());
    }
    EXPECT_EQ(LogCapture::Count("Online time not available."), 3);

    // Earlier requests are forgotten so that the empty list at the end shows that these addresses
    // send none.
    engine.transport.ForgetSent();
    for (const char* url : {"", "not an address"}) {
        SetUrl(url);
        EXPECT_TRUE(Check());
    }
    EXPECT_THAT(engine.transport.Sent(), testing::IsEmpty());
}

TEST_F(TimeCheatDetectionTest, ACheckDuringAnotherIsNotAnswered) {
    int answers = 0;
    detection.Check([&](auto) { ++answers; });
    // The first check is still waiting, so this callback must be dropped and not queued; it fails
    // the test if it runs.
    detection.Check([](auto) { FAIL(); });
    engine.Run(1);
    EXPECT_EQ(answers, 1);
}

TEST(VuskDateTimeTest, FollowsTheDeviceOnlyOnceThatIsConfirmed) {
    TestEngine engine;
    EXPECT_EQ(VuskDateTime::UtcNow(), StartOfTests());
    EXPECT_FALSE(VuskDateTime::IsInitialized());
    EXPECT_EQ(LogCapture::Warnings().size(), 1);

    VuskDateTime::SetFallbackTimeUtc(StartOfTests());
    // The device moves three days ahead, but the fallback is returned until the system time is
    // declared valid.
    engine.clock.SetUtcNow(StartOfTests().AddDays(3));
    EXPECT_EQ(VuskDateTime::UtcNow(), StartOfTests());
    VuskDateTime::SetIsSystemTimeValid(true);
    EXPECT_EQ(VuskDateTime::UtcNow(), StartOfTests().AddDays(3));
}

}  // namespace
}  // namespace vusk::test
