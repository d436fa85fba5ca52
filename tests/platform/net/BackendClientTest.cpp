/*
 * Sends requests from a simulated device to a test server and checks what the caller is told when
 * the line fails, the answer is malformed, the owner is gone or the ticket has expired. Faults are
 * set on the device's transport, while balances and the clock belong to the server, so a test can
 * compare what the caller heard with what the server did.
 */
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using Code = BackendErrorCode;

class BackendClientTest : public testing::Test {
protected:
    TestServer server;
    // Built on `server`, so it must be declared after it, and is destroyed before it.
    TestCaller device{server};
};

TEST_F(BackendClientTest, EachFaultOfTheLineHasItsErrorCode) {
    const struct {
        Fault fault;
        Code code;
        int coinsTaken;
    } cases[] = {
        {Fault::Offline, Code::ConnectionError, 0},
        {Fault::NoAnswer, Code::ConnectionError, 0},
        {Fault::ServerError, Code::Unknown, 0},
        {Fault::Garbage, Code::UnreadableAnswer, 0},
        {Fault::None, Code::Success, 1},
    };
    server.Admin().GrantCurrency(device.playerId, "CO", 100);
    for (const auto& [fault, code, coinsTaken] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Read anew for each case, so that a coin taken by one does not count against the next.
        const int before = server.Admin().Balance(device.playerId, "CO");
        // The rule holds for one request. The last case sets none and shows that the same request
        // does take its coin when nothing is in the way.
        if (fault != Fault::None) device.transport.Break("Subtract", fault, 1);
        EXPECT_EQ(device.ErrorOf(api::SubtractVirtualCurrencyRequest{"CO", 1}).code, code);
        EXPECT_EQ(server.Admin().Balance(device.playerId, "CO"), before - coinsTaken);
    }
}

TEST_F(BackendClientTest, ForeignJsonIsNotTakenForAnEmptyAnswer) {
    // Each body is valid JSON, so parsing alone would let it pass; the last even has `Data` inside
    // `Data`, but with a number where the members belong.
    for (const char* body : {"{}", "null", "[]", R"({"Data":null})", R"({"Data":{"Data":7}})"}) {
        device.transport.Answer("GetUserData", body);
        EXPECT_EQ(device.ErrorOf(api::GetUserDataRequest{}).code, Code::UnreadableAnswer) << body;
    }
}

TEST_F(BackendClientTest, NoCallbackOutlivesItsOwner) {
    bool wasCalled = false;
    {
        // Destroyed at the end of the block, before the device runs, so neither the success nor
        // the error callback may fire. `wasCalled` lives outside, as a late callback would still
        // write to it.
        const Owner shortLived;
        device.Get<BackendClient>().Send(
            &shortLived, api::GetTitleDataRequest{}, [&](const auto&) { wasCalled = true; },
            [&](const auto&) { wasCalled = true; });
    }
    device.Run(1);
    EXPECT_FALSE(wasCalled);
}

TEST_F(BackendClientTest, ATicketLastsUntilItsExpirationAndANewLoginMendsIt) {
    const auto& client = device.Get<BackendClient>();
    const DateTime expiration = device.LogIn().entityToken.expiration.value();

    server.clock.SetUtcNow(expiration.AddSeconds(-1));
    EXPECT_EQ(device.Ask(api::GetEntityTokenRequest{}).entity.id, client.Entity().id);
    EXPECT_FALSE(client.HasSessionExpired());

    // The expiration itself is already too late: one second earlier the same request was answered.
    server.clock.SetUtcNow(expiration);
    EXPECT_EQ(device.ErrorOf(api::GetEntityTokenRequest{}).code, Code::SessionExpired);
    EXPECT_TRUE(client.HasSessionExpired());

    device.LogIn();
    EXPECT_FALSE(client.HasSessionExpired());
    // The clock still stands at the old expiration, so this answer is owed to the new ticket.
    device.Ask(api::GetEntityTokenRequest{});
}

}  // namespace
}  // namespace vusk::test
