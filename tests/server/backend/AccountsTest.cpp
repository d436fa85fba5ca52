/*
 * Follows an account through creation by device, linking, bans, deletion and renaming, and looks
 * at what is stored of its credentials. Each test gets a new server and a caller named ann; time
 * passes by moving the server's clock, not by waiting. LogIn uses the caller's present deviceId
 * and updates its playerId, so a test that needs the former id copies it first. Ask serves where
 * the reply counts and ErrorOf where the error code does.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using api::IdentityProvider;
using Code = BackendErrorCode;
using testing::ElementsAre;

class BackendAccountsTest : public testing::Test {
protected:
    TestServer server;
    // Built from the server, so it must stay declared after it: members are constructed in this
    // order.
    TestCaller ann{server, "anns-phone"};
};

TEST_F(BackendAccountsTest, ADeviceKeepsItsAccountAndTicketAcrossARestart) {
    const std::string id = ann.playerId;
    const DateTime firstLogin = server.clock.UtcNow();
    server.clock.Advance(TimeSpan::FromHours(1));
    server.Restart();
    // Sent without a new login, so it succeeds only if the ticket from before the restart still
    // holds. The blanks around the name must be gone when the profile is read below.
    ann.Ask(api::UpdateDisplayNameRequest{" Ännchen "});

    const auto login = ann.LogIn();
    EXPECT_EQ(login.playerId, id);
    EXPECT_FALSE(login.newlyCreated);
    // The login reports the one before it, an hour back on the server's clock, not its own time.
    EXPECT_EQ(login.lastLoginTime, firstLogin);
    EXPECT_EQ(login.playerProfile.displayName, "Ännchen");

    ann.deviceId = "another-phone";
    EXPECT_TRUE(ann.LogIn().newlyCreated);
    EXPECT_NE(ann.playerId, id);
}

TEST_F(BackendAccountsTest, ALinkedIdentityLogsInFromAnyDeviceAndBelongsToOneAccount) {
    TestCaller other(server, "other-phone");
    // The code after the # differs from the one used for linking below, so the last login finds
    // ann's account only if both texts lead to the same identity.
    const api::LoginRequest login{IdentityProvider::GameServices, "ann#code2"};
    EXPECT_EQ(other.ErrorOf(login).code, Code::AccountNotFound);

    const api::LinkIdentityRequest link{IdentityProvider::GameServices, "ann#code1"};
    ann.Ask(link);
    // Repeating one's own link must pass. Refused are the same identity for another account and a
    // second identity of the same provider for the same account.
    ann.Ask(link);
    EXPECT_EQ(other.ErrorOf(link).code, Code::IdentityAlreadyClaimed);
    EXPECT_EQ(ann.ErrorOf(api::LinkIdentityRequest{link.provider, "else"}).code,
              Code::AccountAlreadyLinked);
    EXPECT_EQ(other.Ask(login).playerId, ann.playerId);
}

TEST_F(BackendAccountsTest, OnlyItsOwnerUnlinksADevice) {
    TestCaller bob(server, "bobs-phone");
    EXPECT_EQ(bob.ErrorOf(api::UnlinkDeviceRequest{ann.deviceId}).code, Code::NotFound);
    // Logging in to the old account shows that the refused unlink had no effect. Once ann unlinks
    // the device herself, the same login opens a new account.
    EXPECT_FALSE(ann.LogIn().newlyCreated);

    ann.Ask(api::UnlinkDeviceRequest{ann.deviceId});
    EXPECT_TRUE(ann.LogIn().newlyCreated);
}

TEST_F(BackendAccountsTest, ABanRefusesCallsAndLoginsAndTellsItsEnd) {
    const DateTime end = server.clock.UtcNow().AddHours(2);
    server.Admin().Ban(ann.playerId, end);
    EXPECT_EQ(static_cast<int>(ann.ErrorOf(api::GetTitleDataRequest{}).code), 1002);
    const BackendError error = ann.ErrorOf(ann.DeviceLogin());
    // The refusal of a login carries one detail, whose first value must parse back to the exact
    // end of the ban.
    ASSERT_EQ(error.details.size(), 1U);
    EXPECT_EQ(DateTime::Parse(error.details.begin()->second.at(0)), end);

    // The end itself no longer belongs to the ban: at that very moment calls pass again.
    server.clock.SetUtcNow(end);
    ann.Ask(api::GetTitleDataRequest{});

    // A ban on the address instead of the player, given no end and answered with a different code.
    server.Admin().Ban("127.0.0.1");
    EXPECT_EQ(static_cast<int>(ann.ErrorOf(ann.DeviceLogin()).code), 1557);
}

TEST_F(BackendAccountsTest, AnAccountIsDeletedThirtyDaysAfterTheRequestUnlessThatIsWithdrawn) {
    TestCaller bob(server, "bobs-phone");
    const auto requestDeletion = [](TestCaller& player, int value) {
        player.Ask(api::UpdatePlayerStatisticsRequest{{{"AccountAwaitingDeletionDays", value}}});
    };
    ann.Ask(api::UpdateUserDataRequest{.data = {{"savegame", "{}"}}});
    bob.Ask(api::AddFriendRequest{ann.playerId});
    requestDeletion(ann, 1);
    requestDeletion(bob, 1);
    // A later value of 0 withdraws the request, so bob's account must outlast ann's although both
    // asked at the same moment.
    requestDeletion(bob, 0);

    server.clock.Advance(TimeSpan::FromDays(29));
    // On day 29 the account is still there. This login does not withdraw the request either, as
    // ann is gone one day later.
    EXPECT_FALSE(ann.LogIn().newlyCreated);
    server.clock.Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(bob.LogIn().newlyCreated);
    // The deletion must reach the list of players, the stored data and the friends lists of
    // others.
    EXPECT_THAT(server.Admin().PlayerIds(), ElementsAre(bob.playerId));
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "savegame"));
    EXPECT_TRUE(bob.Ask(api::GetFriendsListRequest{}).friends.empty());
}

TEST_F(BackendAccountsTest, TheNameFilterSeesThroughDisguisesAndCannotBeSkipped) {
    const std::pair<const char*, int> filterTypes[] = {
        {"BlueBoldEagle", 0}, {"<b>Kim</b>", 0}, {"H.1.T.L.E.R", 1}, {"xTerr0ristx", 4}};
    for (const auto& [name, type] : filterTypes) {
        SCOPED_TRACE(name);
        const Json verdict = ann.Execute("VerifyPlayerNameFunction", {{"text", name}});
        EXPECT_EQ(verdict, Json({{"success", type == 0}, {"filterType", type}}));
        // The rename applies the filter by itself: a game that skips the function is still refused
        // for a type other than 0.
        EXPECT_EQ(ann.ErrorOf(api::UpdateDisplayNameRequest{name}).code,
                  type == 0 ? Code::Success : Code::InvalidRequest);
    }
}

TEST_F(BackendAccountsTest, ANameChosenBeforeTheOneHeldIsAnsweredWithThatOne) {
    // An hour before the server's time, so the stamps in this test, from -60 to 2 seconds around
    // it, lie in the past and none counts as running ahead.
    const DateTime noon = server.clock.UtcNow().AddHours(-1);
    const auto name = [&](const char* text, std::optional<int> secondsAfterNoon) {
        api::UpdateDisplayNameRequest request{text};
        if (secondsAfterNoon) request.chosenAt = noon.AddSeconds(*secondsAfterNoon);
        return ann.Ask(request).displayName;
    };
    EXPECT_EQ(name("Second", 2), "Second");
    EXPECT_EQ(name("First", 1), "Second");
    // Equal times go to the later arrival: "Third" at 2 replaces "Second" at 2, while "First" at 1
    // was answered with the name held.
    EXPECT_EQ(name("Third", 2), "Third");
    // An older game names no time: its name is taken whenever it arrives, and any time after it.
    EXPECT_EQ(name("Older", std::nullopt), "Older");
    // Earlier than the other stamps, yet taken: the name without a time left nothing to compare
    // with.
    EXPECT_EQ(name("Fourth", -60), "Fourth");
    EXPECT_EQ(ann.LogIn().playerProfile.displayName, "Fourth");
}

// A phone whose clock ran a day ahead named the player; with its clock set right, the next name is
// chosen after that one, though its time is earlier than the one the first carried.
TEST_F(BackendAccountsTest, ANameStampedAheadOfTheBackendsTimeHoldsOffNoLaterOne) {
    const auto name = [&](const char* text, DateTime chosenAt) {
        api::UpdateDisplayNameRequest request{text};
        request.chosenAt = chosenAt;
        return ann.Ask(request).displayName;
    };
    EXPECT_EQ(name("Ahead", server.clock.UtcNow().AddDays(1)), "Ahead");
    server.clock.Advance(TimeSpan::FromMinutes(1));
    // Nearly a day earlier than the first stamp, but later than the moment that name arrived. It
    // passes only if the stamp from the future does not count in full.
    EXPECT_EQ(name("SetRight", server.clock.UtcNow()), "SetRight");
    // Thirty seconds before the name now held, so the usual order applies again and the held name
    // comes back.
    EXPECT_EQ(name("Stale", server.clock.UtcNow().AddSeconds(-30)), "SetRight");
    EXPECT_EQ(ann.LogIn().playerProfile.displayName, "SetRight");
}

TEST_F(BackendAccountsTest, NoCredentialIsStoredInTheClear) {
    const std::string ticket = ann.LogIn().entityToken.token;
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(server.options.dataFolder))
        stored += ReadFile(file).value();
    // Shows that the files read do hold the account. Without this, the two checks below would also
    // pass on an empty text.
    EXPECT_TRUE(Text::Contains(stored, ann.playerId));
    EXPECT_FALSE(Text::Contains(stored, ann.deviceId));
    EXPECT_FALSE(Text::Contains(stored, ticket));
}

}  // namespace
}  // namespace vusk::test
