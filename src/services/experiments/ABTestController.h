#pragma once

#include <memory>
#include <optional>
#include <set>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "services/experiments/ABTests.h"

namespace vusk {

class HttpClient;
class IPlayerManager;
class ISessionController;
class Settings;
struct HttpResponse;

/// Announces the player's groups in the game's experiments.
class IABTestController {
public:
    virtual ~IABTestController() = default;

    /// With the experiment's name.
    Event<const std::string&> OnABTestChanged;
};

/// The answers so far, as they are kept on the device.
struct ABTestData {
    /// Of the last request that succeeded.
    std::optional<DateTime> requestDate;
    OrderedMap<std::string, ABTestDataUser> tests;

    void MapJson(JsonFields& field);
};

/// Asks the assignment service, at the start of a session, which group of each experiment the
/// player is in.
class ABTestController final : public IABTestController, public Owner {
public:
    void Initialize();
    /// For developers: forgets all answers.
    void ResetCache();

private:
    /// What the assignment service is asked for; the settings "experimentsPurpose" and
    /// "experimentsSubPath" may name another.
    std::string Purpose() const;
    void OnNewSession();
    void Request(const ABTestDataTest& test);
    void OnAnswer(const HttpResponse& response);
    void HandleAssignment(const ABTestDataUser& user);

    Inject<HttpClient> http;
    Inject<IPlayerManager> playerManager;
    Inject<ISessionController> sessionController;
    Inject<Settings> settings;

    std::vector<std::unique_ptr<AbstractABTest>> tests;
    std::set<std::string> testsInFlight;
    std::optional<ABTestData> data;
};

}  // namespace vusk
