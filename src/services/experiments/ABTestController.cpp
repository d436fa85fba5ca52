/*
 * Requests a group for each enabled experiment when a session starts, and keeps the answers in a
 * file on the device. OnNewSession loads that file and decides whether to ask; Request sends one
 * call per experiment, and OnAnswer stores the result and passes an assignment to
 * HandleAssignment. The stored date of the last success spaces the requests, and testsInFlight
 * prevents doubles.
 */
#include "services/experiments/ABTestController.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "services/ServiceEndpoint.h"
#include "services/tracking/TrackingController.h"
#include "state/saving/CacheToDisk.h"

namespace vusk {
namespace {

constexpr std::string_view Filename = "ABCache.json";
constexpr double RequestTimeoutInMinutes = 10;
constexpr std::string_view DefaultPurpose = "ab-test-group-assignment";
constexpr std::string_view DefaultSubPath =
    "/games/{gameId}/users/{userId}/customizations/{purpose}";

struct ABTestResponseData {
    std::string customizationId;
    std::string purpose;
    std::optional<ABTestDataUser> payload;

    void MapJson(JsonFields& field) {
        field("CustomizationId", customizationId);
        field("Purpose", purpose);
        field("Payload", payload);
    }
};

struct ABTestResponse {
    std::vector<ABTestResponseData> customizations;

    void MapJson(JsonFields& field) { field("Customizations", customizations); }
};

}  // namespace

void ABTestData::MapJson(JsonFields& field) {
    field("RequestDate", requestDate);
    field("Tests", tests);
}

void ABTestController::Initialize() {
    tests.push_back(std::make_unique<ABTestTESTAB>());
    tests.push_back(std::make_unique<ABTestTESTNOTACTIVE>());
    std::erase_if(tests, [](const auto& test) { return test->state != TestState::Enabled; });
    sessionController->OnNewSession.Subscribe(this, &ABTestController::OnNewSession);
}

void ABTestController::ResetCache() {
    // Clears the request date along with the answers, so the next session is not held back by the
    // cooldown.
    data.emplace();
    CacheToDisk::Save(*data, Filename);
}

void ABTestController::OnNewSession() {
    // Read from disk at the first session only; without a readable file it starts empty. OnAnswer
    // relies on data being set here before a request goes out.
    if (!data) data = CacheToDisk::Load<ABTestData>(Filename).value_or(ABTestData{});
    // After an answer at 12:00, a session at 12:10 asks nothing and one at 12:11 asks again.
    // Without a date there is no wait.
    if (data->requestDate &&
        (Time::DeviceUtc() - *data->requestDate).TotalMinutes() <= RequestTimeoutInMinutes)
        return Log::Info("[ABTest]: Cant request Data it is on cooldown!");

    Log::Info("[ABTest]: Requesting Tests!");
    for (const auto& experiment : tests)
        if (testsInFlight.insert(experiment->test.testName).second) Request(experiment->test);
}

std::string ABTestController::Purpose() const {
    return settings->Get("experimentsPurpose", DefaultPurpose);
}

void ABTestController::Request(const ABTestDataTest& test) {
    const auto service = ServiceEndpoint::FromSettings(*settings, "experiments");
    std::string path = settings->Get("experimentsSubPath", DefaultSubPath);
    path = Text::Replace(path, "{gameId}", service.gameId);
    path = Text::Replace(path, "{userId}",
                         TrackingController::GenerateUserId(playerManager->PlayerMasterId()));
    path = Text::Replace(path, "{purpose}", Purpose());
    http->Send(this, service.Post(path, ToJsonText(test)),
               [this, name = test.testName](const HttpResponse& response) {
                   OnAnswer(response);
                   // Released after failures too, or the experiment could not be asked for again
                   // in this run.
                   testsInFlight.erase(name);
               });
}

void ABTestController::OnAnswer(const HttpResponse& response) {
    ABTestResponse answer;
    Result<> read;
    if (!response.IsSuccess()) read = Failure{response.ErrorText()};
    else if (!response.body.empty()) read = FromJsonText(response.body, answer);
    if (!read) {
        Log::Error("[ABTest]: {}", read.Error());
        // Returns before the date is set, so a failed request does not start the cooldown.
        return Log::Error("[ABTest]: {}", response.body);
    }

    data->requestDate = Time::DeviceUtc();
    const auto found =
        std::ranges::find(answer.customizations, Purpose(), &ABTestResponseData::purpose);
    // An answer without our purpose or without a payload leaves the groups as they were, yet still
    // counts as a success for the cooldown.
    if (found != answer.customizations.end() && found->payload) HandleAssignment(*found->payload);
    CacheToDisk::Save(*data, Filename);
}

void ABTestController::HandleAssignment(const ABTestDataUser& user) {
    data->tests[user.testName] = user;
    // Only the matching experiment handles the group, but the event goes out for any name the
    // service returns, and also when the group is unchanged.
    for (const auto& experiment : tests)
        if (experiment->test.testName == user.testName) experiment->HandleABTest(user);
    OnABTestChanged(user.testName);
}

}  // namespace vusk
