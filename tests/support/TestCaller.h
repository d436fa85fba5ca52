/*
 * Sends typed requests through the real backend client to a server in the same process, and waits
 * for each answer. `Ask`, `ErrorOf` and `Execute` all end in `Try`, which runs frames until one of
 * the client's callbacks has reported. They differ in what becomes of an error: `ErrorOf` returns
 * it, the others fail the test.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/JsonMapping.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestServer.h"

namespace vusk::test {

/// A device with the backend's client but none of the game, for calling the backend directly. It
/// logs in as it is made.
class TestCaller : public TestEngine, public Owner {
public:
    explicit TestCaller(TestServer& server, std::string deviceId = "device")
        : deviceId(std::move(deviceId)) {
        settings.Merge(server->GameSettings());
        // The server is held by reference, so it has to outlive the caller.
        transport.Answer("", [&server](const HttpRequest& sent) { return server->Handle(sent); });
        // Comes last, because the login needs both the settings and the transport's rule.
        LogIn();
    }

    api::LoginRequest DeviceLogin() const {
        return {.credential = deviceId, .createAccount = true};
    }

    api::LoginResult LogIn() {
        const auto login = Ask(DeviceLogin());
        playerId = login.playerId;
        return login;
    }

    /// A failure fails the test.
    template <class Request>
    typename Request::Answer Ask(Request request) {
        typename Request::Answer answer;
        if (const BackendError error = Try(std::move(request), answer);
            error.code != BackendErrorCode::Success)
            ADD_FAILURE() << error.Report();
        // After a failure this is still a default-made answer, so the test goes on with empty
        // values.
        return answer;
    }

    /// Its code is `Success` when there is none.
    template <class Request>
    BackendError ErrorOf(Request request) {
        typename Request::Answer ignored;
        return Try(std::move(request), ignored);
    }

    api::ExecuteFunctionRequest FunctionCall(std::string name, Json parameters = {}) {
        return {std::move(name), std::move(parameters), Get<BackendClient>().Entity()};
    }

    Json Execute(std::string functionName, Json parameters = {}) {
        return Ask(FunctionCall(std::move(functionName), std::move(parameters))).functionResult;
    }

    std::string deviceId;
    std::string playerId;

private:
    template <class Request>
    BackendError Try(Request request, typename Request::Answer& answer) {
        // Empty while the call is under way. Success is stored as a code too, so having a value
        // means only that the call has ended.
        std::optional<BackendError> outcome;
        Get<BackendClient>().Send(
            this, std::move(request),
            [&](const typename Request::Answer& result) {
                answer = result;
                outcome = {BackendErrorCode::Success};
            },
            [&](const BackendError& error) { outcome = error; });
        // The callbacks write to this function's locals, so it must not return while the call is
        // still open.
        if (!RunUntil([&] { return outcome.has_value(); })) Log::Fatal("A call never ended");
        return *outcome;
    }
};

}  // namespace vusk::test
