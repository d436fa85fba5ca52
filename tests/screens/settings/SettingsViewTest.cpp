/*
 * Drives the settings screen as a player would, by its terms, texts and items, and then checks
 * what was saved, opened on the device or recorded by the backend. The helpers join a tap to a
 * wait, so that the next step finds what the tap brought up. The surroundings are steered from the
 * tests: the device notes the addresses it is asked to open or declines them, the transport
 * refuses or delays requests, and the geocoder answers when told to. Such a setting has to be made
 * before the press that it is meant to affect.
 */
#include <filesystem>

#include "backend/account/ISignInManager.h"
#include "core/audio/AudioController.h"
#include "map/geo/MapMath.h"
#include "map/view/MapStyleController.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/DesktopDevice.h"
#include "platform/net/BackendClient.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "screens/main/ViewNodes.h"
#include "state/records/PlayerArea.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"

namespace vusk::test {
namespace {

class SettingsViewTest : public MainViewFixture {
protected:
    void Open() {
        Tap(FindItem("settings"));
        Wait();
    }

    void Press(std::string_view term) {
        TapTerm(term);
        Wait();
    }

    void Back() {
        PressBack();
        Wait();
    }

    void ScrollDown() {
        Wheel({540, 900}, -40);
        Wait(1);
    }

    // Needs a page that offers the link to be open. The choice is matched as plain text, unlike
    // the term pressed before it.
    void SignInAs(std::string_view choice) {
        Press("Settings/LinkGoogle");
        TapText(choice);
        Wait();
    }

    // Starts with the settings closed, and takes one place for each area to be moved, in the order
    // in which the game asks for them.
    void RelocateTo(const std::vector<Vector2d>& places) {
        Open();
        Press("Settings/Relocate");
        Screenshot("settings-relocate");
        Press("Gear/Relocate");
        // The geocoder answers for one place before the next is tapped, so the places are
        // confirmed strictly one after another.
        for (const Vector2d place : places) {
            TapMap(place);
            TapTerm("Common/Confirm");
            geocoder.Answer();
        }
        Wait();
    }

    // Translates into the language in use at the time of the call, so the same term can be checked
    // before and after a change of language.
    bool SeesTerm(std::string_view term) { return Sees(Localization::Translate(term)); }
};

TEST_F(SettingsViewTest, ChoicesAreShownAndKept) {
    Open();
    for (const char* row : {"Music", "AutoZoom", "MeasureUnits"})
        Press(std::string("Settings/") + row);
    EXPECT_TRUE(Sees("Imperial"));
    EXPECT_FALSE(SeesTerm("Settings/StatusBar"));
    EXPECT_FALSE(SeesTerm("Settings/PatchNotes"));
    // Four presses on three styles: the last shows that Satellite follows Light again, and leaves
    // Satellite as the style to be found after the restart.
    for (const char* style : {"Satellite", "Dark", "Light", "Satellite"}) {
        Press("Settings/MapStyle");
        EXPECT_TRUE(Sees(style));
    }
    Screenshot("settings-top");

    Restart();
    EXPECT_FALSE(Get<AudioController>().IsMusicEnabled());
    // The sound effects were not touched, so this shows that the music row switches the music
    // alone.
    EXPECT_TRUE(Get<AudioController>().IsSFXEnabled());
    EXPECT_FALSE(Hub().IsAutoZoomEnabled());
    EXPECT_FALSE(Hub().IsMetricDisplayUnits());
    EXPECT_EQ(Get<MapStyleController>().CurrentStyle(), MapStyle::Sattelite);
}

TEST_F(SettingsViewTest, ALanguageIsAppliedOnLeavingItsPage) {
    Open();
    Press("Settings/Language");
    TapText("Deutsch");
    Screenshot("settings-language");
    // Tapping a language only marks it; the change comes with leaving the page, as the next two
    // lines show.
    EXPECT_EQ(Hub().GetLanguage(), "English");
    Back();
    EXPECT_EQ(Hub().GetLanguage(), "German");
    EXPECT_TRUE(Sees("Metrisch"));
    Screenshot("settings-top-de");
    // Looked at on page after page, since a translation that fits on one may be cut off on
    // another.
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Press("Settings/Account");
    Screenshot("settings-account-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Press("Settings/Delete");
    Screenshot("settings-delete-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Press("Common/Cancel");
    Back();
    Press("Settings/Relocate");
    Screenshot("settings-relocate-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Press("Common/Cancel");
    ScrollDown();
    Screenshot("settings-bottom-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Press("Legal/TermsTitle");
    Screenshot("settings-terms-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    Back();
    // Undoes the scrolling down further up, so that the language row at the top can be pressed
    // again.
    Wheel({540, 900}, 40);
    Wait(1);
    Press("Settings/Language");
    Screenshot("settings-language-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
}

TEST_F(SettingsViewTest, TheMapCreditLeadsToTheLinks) {
    Tap(FindItem("credit"));
    Wait();
    EXPECT_TRUE(Sees("Player Id: " + Hub().PlayerMasterId()));
    // Changed while the page is open: the text has to follow without the page being left and
    // opened again.
    Hub().SetLanguage("German");
    Wait();
    EXPECT_TRUE(Sees("Spieler-ID: " + Hub().PlayerMasterId()));
    for (const char* link :
         {"Settings/MapProvider", "Settings/MapCommunity", "Settings/MapFeedback"})
        Press(link);
    // "About the map" tells what the map is; the credit leads to its copyright and licence.
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{
                                     "https://www.openstreetmap.org/about",
                                     "https://www.openstreetmap.org/copyright",
                                     "https://www.openstreetmap.org/fixthemap",
                                 }));
}

TEST_F(SettingsViewTest, ALinkThatTheDeviceCannotOpenSaysSoAndGivesItsAddress) {
    device.canOpenUrls = false;
    Open();
    Press("Settings/NeedHelp");
    EXPECT_TRUE(SeesTerm("Dialogs/CannotOpenPageTitle"));
    EXPECT_TRUE(Sees("help/en/index.html"));
    Screenshot("link-cannot-open");
    Press("Common/OK");
    EXPECT_FALSE(SeesTerm("Dialogs/CannotOpenPageTitle"));

    // The settings are still open below the closed dialog, so the second link is tried in German
    // from the same page.
    Hub().SetLanguage("German");
    ScrollDown();
    Press("Settings/MapFeedback");
    EXPECT_TRUE(SeesTerm("Dialogs/CannotOpenPageTitle"));
    EXPECT_TRUE(Sees("https://www.openstreetmap.org/fixthemap"));
    Screenshot("link-cannot-open-de");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
}

/// A link on a popup says so over that popup, before every popup that waits behind it.
TEST_F(SettingsViewTest, ALinkOnAPopupThatTheDeviceCannotOpenSaysSoAtOnce) {
    device.canOpenUrls = false;
    for (const char* language : {"English", "German"}) {
        Hub().SetLanguage(language);
        // Two popups are asked for in a row, so one waits behind the other. The dialog about the
        // link has to come ahead of the waiting one.
        Get<PopupHelper>().ShowCombometerHelp();
        Get<PopupHelper>().ShowResourcesHelp();
        Wait();
        Press("Combo/MoreHelp");
        ASSERT_TRUE(SeesTerm("Dialogs/CannotOpenPageTitle")) << language;
        EXPECT_TRUE(CanTap(*FindText(Localization::Translate("Common/OK"))));
        Screenshot(std::string("combo-help-link-cannot-open-") + language);
        EXPECT_THAT(CutTexts(), testing::IsEmpty());
        Press("Common/OK");
        EXPECT_FALSE(SeesTerm("Dialogs/CannotOpenPageTitle"));
        EXPECT_TRUE(SeesTerm("Combo/MoreHelp"));
        // The first press closes the combo help and the second the popup that waited behind it.
        // The dialog must not turn up again in between, and the next language starts with no popup
        // left.
        PressBack();
        Wait();
        EXPECT_FALSE(SeesTerm("Dialogs/CannotOpenPageTitle"));
        PressBack();
        Wait();
    }
    EXPECT_TRUE(Get<PopupHelper>().AllShownPopups().empty());
}

/// The help is a page that comes with the game, so that it can be read without a network.
TEST_F(SettingsViewTest, HelpOpensThePageThatTheGameShipsInThePlayersLanguage) {
    Open();
    Press("Settings/NeedHelp");
    Back();
    Hub().SetLanguage("German");
    Get<PopupHelper>().ShowCombometerHelp();
    Wait();
    Press("Combo/MoreHelp");
    // Stops the test unless exactly two addresses were opened, since the loop below reads both by
    // index.
    ASSERT_EQ(device.openedUrls,
              (std::vector<std::string>{"help/en/index.html", "help/index.html"}));
    for (const auto& [url, language] : {std::pair{device.openedUrls[0], "lang=\"en\""},
                                        std::pair{device.openedUrls[1], "lang=\"de\""}}) {
        // The canonical path exists only for a file that is there, and throws otherwise, so this
        // also shows that the page is shipped.
        EXPECT_EQ(DesktopDevice::AddressToOpen(url),
                  QUrl::fromLocalFile(ToQt(std::filesystem::canonical(ContentPath(url)).native())));
        // A file that cannot be read counts as empty text, which fails the check instead of ending
        // the test run.
        EXPECT_THAT(ReadFile(ContentPath(url)).value_or(""), testing::HasSubstr(language)) << url;
    }
}

TEST_F(SettingsViewTest, OneLegalPopupShowsEitherTextFromItsTop) {
    Open();
    ScrollDown();
    Press("Legal/PrivacyTitle");
    Screenshot("settings-privacy");
    // Scrolls the first text away from its top, so that the heading seen in the second shows that
    // the popup went back to the start.
    ScrollDown();
    EXPECT_TRUE(SeesTerm("Legal/DeletionHeading"));
    Back();
    Press("Legal/TermsTitle");
    EXPECT_TRUE(SeesTerm("Legal/GameHeading"));
    EXPECT_FALSE(SeesTerm("Legal/LocationHeading"));
    EXPECT_EQ(LogCapture::Count("counter: "), 1);
}

TEST_F(SettingsViewTest, LinkingTellsItsErrorsApartAndCanBeRevoked) {
    Open();
    Press("Settings/Account");
    SignInAs("Fail with a network error");
    EXPECT_TRUE(SeesTerm("Settings/LinkFailed"));
    Screenshot("settings-link-error");
    Back();
    // The error belongs to the one visit: the page opened anew shows none.
    Press("Settings/Account");
    EXPECT_FALSE(SeesTerm("Settings/LinkFailed"));

    SignInAs("Sign in as Alex");
    EXPECT_TRUE(SeesTerm("Settings/LinkedTitle"));
    EXPECT_EQ(Saved().loginMethod, BackendLoginMethod::GoogleSignIn);
    Screenshot("settings-linked");
    Get<ISignInManager>().OnAuthorizationRevoked();
    EXPECT_TRUE(SeesTerm("Settings/LinkGoogle"));

    // Another player on the same backend, with the same sign-in.
    Kill();
    // Built on the same server, so the backend still knows the link made above, although the first
    // player's sign-in was revoked on the device.
    TestWorld other(server);
    other.Begin();
    other.WaitForMap();
    // Entered from the shop, so that going back at the end has to lead there and not to the map.
    other.Hub().GetMainView()->OpenSettingsFromShop();
    other.Run(1);
    other.TapTerm("Settings/LinkGoogle");
    other.Run(1);
    other.TapText("Sign in as Alex");
    other.Run(1);
    EXPECT_TRUE(other.Sees("already belongs to another account"));
    other.PressBack();
    EXPECT_EQ(other.Get<NavigationGraph>().ActiveNode(), ViewNodes::Shop);
}

TEST_F(SettingsViewTest, DeletionNeedsConsentAndTheBackendAndCanBeStopped) {
    Open();
    Press("Settings/Account");
    Press("Settings/Delete");
    Screenshot("settings-delete");
    Press("Common/Cancel");
    // The 1 at the end limits the refusal to one request. The first attempt is turned down and
    // leaves nothing saved; the second reaches the server and is kept.
    transport.Answer(
        "AccountAwaitingDeletionDays",
        [](const HttpRequest&) {
            return HttpResponse{.status = 400,
                                .body = R"({"ErrorCode":1000,"ErrorMessage":"Refused"})"};
        },
        1);
    Press("Settings/Delete");
    Press("Settings/DeleteConfirm");
    EXPECT_FALSE(Saved().isRequestingAccountDeletion);

    Press("Settings/Delete");
    Press("Settings/DeleteConfirm");
    EXPECT_TRUE(Saved().isRequestingAccountDeletion);
    EXPECT_EQ(server->Admin().Statistic(PlayerId(), "AccountAwaitingDeletionDays"), 1);
    Wait(3);
    Press("Gates/StopDeletion");
    EXPECT_FALSE(Saved().isRequestingAccountDeletion);
}

// The backend deletes the account 30 days after it is asked to, so a request whose answer the game
// gave up on is not taken for failed, and a stop after it is not undone when the first copy lands.
TEST_F(SettingsViewTest, ADeletionThatReachesTheBackendLateIsAskedAboutAndAStopOutlivesIt) {
    Open();
    Press("Settings/Account");
    transport.lateSeconds = 55;
    // Only one request is held up; those that follow it arrive as usual.
    transport.Break("AccountAwaitingDeletionDays", Fault::ArrivesLate, 1);
    Press("Settings/Delete");
    Press("Settings/DeleteConfirm");
    // Outlasts the game's own time limit by 10 seconds, so that it has given up on the first
    // answer and had time to ask again.
    Wait(BackendClient::TimeoutSeconds + 10);
    EXPECT_EQ(server->Admin().Statistic(PlayerId(), "AccountAwaitingDeletionDays"), 1);
    EXPECT_TRUE(Saved().isRequestingAccountDeletion);
    ASSERT_TRUE(SeesTerm("Gates/StopDeletion"));

    Press("Gates/StopDeletion");
    // Longer than the 55 seconds of delay, so the late request lands during this wait, after the
    // stop. The statistic must then still be 0 and not the 1 that the late copy carries.
    Wait(60);
    EXPECT_TRUE(transport.OnTheirWay().empty());
    EXPECT_EQ(server->Admin().Statistic(PlayerId(), "AccountAwaitingDeletionDays"), 0);
    EXPECT_FALSE(Saved().isRequestingAccountDeletion);
    EXPECT_FALSE(SeesTerm("Gates/StopDeletion"));
}

TEST_F(SettingsViewTest, TheHomeBaseMovesWithItsUnits) {
    RelocateTo({At(600, 0)});
    ASSERT_EQ(Saved().buildings.size(), 1);
    // The place comes from a tap on the map and not from the exact coordinates, so a small
    // distance is allowed.
    EXPECT_LT(MapMath::Distance(Saved().buildings[0]->coords, At(600, 0)), 3);
    EXPECT_EQ(Saved().units.size(), 1);
    EXPECT_EQ(Saved().areas.size(), 1);
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
    EXPECT_EQ(CurrentMode(), Mode::Normal);
}

TEST_F(SettingsViewTest, AnAreaWithoutABuildingMovesEmptyAndKeepsItsUnit) {
    const int area = AddArea(At(9000, 0));
    // Bought for the second area, which has no building to put the unit in, so it waits among the
    // unplaced purchases.
    Get<ShopController>().AddToInventory(*Saved().units[0]->GetData(), InventoryAddReason::Purchase,
                                         area);
    Wait();
    // Two areas take two places: the home base goes to the first and the empty area to the second.
    RelocateTo({At(600, 0), At(-9000, 0)});
    EXPECT_EQ(Saved().areas.size(), 2);
    EXPECT_EQ(Saved().buildings.size(), 1);
    ASSERT_EQ(Saved().unplacedPurchases.size(), 1);
    // The purchase is tied to the area's id and not to its position, so it still belongs there
    // after the move.
    EXPECT_EQ(Saved().unplacedPurchases[0]->playArea, area);
}

}  // namespace
}  // namespace vusk::test
