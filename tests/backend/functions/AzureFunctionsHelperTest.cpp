/*
 * Calls backend functions through a bare caller, without a game, and checks which callback gets
 * the outcome and what is logged. A refusal counts as a result and goes to the success callback
 * with its text. An answer that is missing, too large or unreadable goes to the failure callback.
 */
#include "backend/functions/AzureFunctionsHelper.h"
#include "backend/functions/FunctionResults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using AzureFunctionsHelper::ExecuteFunction;

class AzureFunctionsHelperTest : public testing::Test {
protected:
    TestServer server;
    // Declared after the server it is built on, so it is created later and destroyed earlier.
    TestCaller device{server};
};

TEST_F(AzureFunctionsHelperTest, ARefusalIsASuccessfulCallAndComesWithTheLoggedText) {
    std::optional<ProfanityFilterResult> verdict;
    std::string text;
    ExecuteFunction<ProfanityFilterResult>(
        &device, "VerifyPlayerNameFunction", {{"text", "Moderator"}},
        [&](const ProfanityFilterResult& result, const std::string& json) {
            verdict = result;
            text = json;
        },
        [] { ADD_FAILURE(); });
    device.Run(1);

    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->success);
    // The 5 in the text below has to be read as this value, so the enum's numbers must match those
    // the server sends.
    EXPECT_EQ(verdict->filterType, ProfanityFilterType::CustomBlocklist);
    EXPECT_EQ(text, R"({"success":false,"filterType":5})");
    EXPECT_TRUE(LogCapture::Contains("Result: " + text));
}

// The first answer holds a good result, but the flag beside it still makes the call fail. The last
// one is not JSON at all.
TEST_F(AzureFunctionsHelperTest, AnAnswerWithoutAUsableResultFailsExactlyOnce) {
    const struct {
        const char* answer;
        const char* logged;
    } cases[] = {
        {R"({"Data":{"FunctionResult":{"success":true},"FunctionResultTooLarge":true}})",
         "exceeded"},
        {R"({"Data":{"FunctionResult":null,"ExecutionError":"It crashed"}})", "It crashed"},
        {R"({"Data":{}})", "no result"},
        {R"({"Data":{"FunctionResult":{"success":"maybe"}}})", "expected true or false"},
        {"<html>", "Unable to retrieve data from AnyFunction: "},
    };
    for (const auto& [answer, logged] : cases) {
        SCOPED_TRACE(answer);
        // Without this, a message from an earlier case could satisfy the check for this one.
        LogCapture::Clear();
        device.transport.Answer("AnyFunction", answer);
        // Counted and not just noted, so that a failure reported twice shows up as 2.
        int failures = 0;
        ExecuteFunction<VerifyFunctionResult>(
            &device, "AnyFunction", {}, [](const VerifyFunctionResult&) { ADD_FAILURE(); },
            [&] { ++failures; });
        device.Run(1);
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(LogCapture::Contains(logged));
    }
}

// One call succeeds and the other fails, both without callbacks. The log lines show that each was
// followed through to its end.
TEST_F(AzureFunctionsHelperTest, CallbacksMayBeAbsent) {
    ExecuteFunction<ProfanityFilterResult>(&device, "VerifyPlayerNameFunction", {{"text", "Kim"}});
    ExecuteFunction<ProfanityFilterResult>(&device, "MissingFunction", {});
    device.Run(1);
    EXPECT_TRUE(LogCapture::Contains("The VerifyPlayerNameFunction function took"));
    EXPECT_TRUE(LogCapture::Contains("Unable to retrieve data from MissingFunction"));
}

}  // namespace
}  // namespace vusk::test
