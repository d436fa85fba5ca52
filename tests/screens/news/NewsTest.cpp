/*
 * Tests the news and the info screens that greet a returning player. News and the list of info
 * screens are put on the test server, then the game is restarted or told to load them, and the
 * popup that follows is read. The helpers turn a popup into its class name and close it, so that
 * several requests can follow each other within one test. The dates of the last showing are set by
 * hand, which spares waiting for days.
 */
#include "foundation/settings/ITitleData.h"
#include "platform/engine/Time.h"
#include "screens/news/PopupInfoScreenController.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/VuskPopup.h"

namespace vusk::test {
namespace {

class NewsTest : public MainViewFixture {
protected:
    // Starts the game again and gives it time to show what is due on arrival.
    void Comeback() {
        Restart();
        WaitForMap();
        Wait();
    }

    // The running game has to load the title data again, as the change is made on the server.
    void ListScreens(const std::string& json) {
        server->Admin().SetTitleData("InfoScreenData", json);
        Get<ITitleData>().Load();
        Wait();
    }

    /// The class of the popup that a request opens that many days after the last; it is closed.
    std::string ScreenAfter(double days, std::string_view first = {}) {
        // Moves the last showing into the past by the device's local time. Fractions count, so 2.9
        // days stay just short of three.
        Saved().lastInfoScreenShownDate = Time::DeviceLocal().AddDays(-days);
        return ScreenNow(first);
    }

    /// The class of the popup that a request opens now; it is closed.
    std::string ScreenNow(std::string_view first = {}) {
        Get<PopupInfoScreenController>().ShowInfoScreen(first);
        Wait();
        const auto& popups = Get<PopupHelper>().AllShownPopups();
        // An empty name means that no popup was opened.
        if (popups.empty()) return {};
        // A popup created from QML may report a generated class with _QML in its name. Climbing to
        // the base class gives the C++ type, and the last section drops the namespace, so
        // vusk::PopupX becomes PopupX.
        const QMetaObject* type = popups[0]->metaObject();
        while (QByteArray(type->className()).contains("_QML")) type = type->superClass();
        const QString name = QString(type->className()).section("::", -1);
        // Closed before returning, so that the next request finds no older popup at the front of
        // the list.
        popups[0]->Hide();
        Wait();
        return name.toStdString();
    }
};

TEST_F(NewsTest, PublishedNewsAreShownOnceAndAgainFromTheSettings) {
    // Dated a day ahead, so the first return must stay without a popup.
    server->Admin().PostNews({StartOfTests().AddDays(1), "Tomorrow", "Not yet."});
    Comeback();
    EXPECT_FALSE(Get<PopupHelper>().IsAnyPopupVisible());

    const DateTime published = StartOfTests().AddDays(-1);
    server->Admin().PostNews({published, "New engines", "They are <b>red</b>.\n\nAnd fast."});
    // The same date as the English post, so the two differ by language and not by age.
    server->Admin().PostNews({published, "Neue Fahrzeuge", "Sie sind rot."}, "de");
    Comeback();
    EXPECT_TRUE(Sees("<b>red</b>"));
    EXPECT_TRUE(Sees("Update May 2026"));
    Screenshot("news");
    TapTerm("Common/OK");
    // The news has been read, so a further return shows nothing. The settings can still open it
    // below.
    Comeback();
    EXPECT_FALSE(Get<PopupHelper>().IsAnyPopupVisible());

    Hub().SetLanguage("German");
    Tap(FindItem("settings"));
    Wait();
    TapTerm("Settings/PatchNotes");
    Wait();
    EXPECT_TRUE(Sees("Neue Fahrzeuge"));
    EXPECT_TRUE(Sees("Update Mai 2026"));
}

TEST_F(NewsTest, APlayerWhoNeverChoseALanguageReadsTheNewsInTheOneThatTheGameSpeaks) {
    const DateTime published = StartOfTests().AddDays(-1);
    server->Admin().PostNews({published, "New engines", "They are red."});
    server->Admin().PostNews({published, "Neue Fahrzeuge", "Sie sind rot."}, "de");
    Saved().language = "German";  // As a German device's first start leaves it.
    Comeback();
    EXPECT_TRUE(Sees("Neue Fahrzeuge"));
    EXPECT_TRUE(Sees("Sie sind rot."));
    EXPECT_FALSE(Sees("New engines"));
    Screenshot("news-de");
    TapTerm("Common/OK");

    // A language without news of its own gets the English ones.
    server->Admin().PostNews({published.AddHours(1), "Faster ladders", "Up in no time."});
    // The new post is an hour younger than the ones already read, which makes it due although the
    // German list has nothing new.
    Comeback();
    EXPECT_TRUE(Sees("Faster ladders"));
}

TEST_F(NewsTest, InfoScreensTakeTurnsEveryThreeDaysAndSkipWhatDoesNotFit) {
    ListScreens(
        R"(["PopupCrosspromotionTALQ", "PopupSpecialShopOffer", "PopupCrosspromotionZERD"])");
    // With four finished operations the shop offer is passed over, with five it fits. The turns
    // therefore go from the third name to the first, and then to the second once the count allows
    // it.
    Saved().finishedOpsCount = 4;
    EXPECT_EQ(ScreenAfter(2.9), "");
    EXPECT_EQ(ScreenAfter(3), "PopupCrosspromotionZERD");
    EXPECT_EQ(ScreenAfter(3), "PopupCrosspromotionTALQ");
    Saved().finishedOpsCount = 5;
    EXPECT_EQ(ScreenAfter(3), "PopupSpecialShopOffer");

    // The stored position lies far beyond the list of three, as after a longer list. The turn must
    // still find a name, here the first.
    Saved().lastInfoScreenShownId = 17;
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 0);
    // A screen asked for by name comes first if it fits, even though the list does not hold it.
    // Without emeralds it does not fit, and the list takes its turn instead.
    EXPECT_EQ(ScreenAfter(3, "PopupPromotionRandomAvatar"), "PopupCrosspromotionTALQ");
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 5000);
    EXPECT_EQ(ScreenAfter(3, "PopupPromotionRandomAvatar"), "PopupPromotionRandomAvatar");
}

TEST_F(NewsTest, InfoScreensStayThreeDaysApartWhenTheClocksGoForward) {
    ListScreens(R"(["PopupCrosspromotionTALQ"])");
    Saved().finishedOpsCount = 4;
    // The last showing is kept in memory through the change, or saved before it and read after.
    for (const bool isSavedBetween : {false, true}) {
        // Puts the clock back to the earlier offset, since the second pass starts after the first
        // has moved it forward.
        clock.SetUtcOffset(TimeSpan::FromHours(1));
        // The last showing was 2 days and 23.5 hours ago. Once the offset grows by an hour, the
        // local clocks read 3 days and half an hour apart, yet half an hour is really missing. The
        // popup may come only after that has passed.
        Saved().lastInfoScreenShownDate = Time::DeviceLocal().AddDays(-3).AddMinutes(30);
        if (isSavedBetween) {
            // Writes the date to the device and ends the game, so that the later start reads it
            // back under the new offset.
            Hub().Save({}, SaveTarget::LocalOnly);
            Kill();
        }
        clock.SetUtcOffset(TimeSpan::FromHours(2));
        if (isSavedBetween) {
            Play();
            WaitForMap();
            Wait();
        }
        EXPECT_EQ(ScreenNow(), "") << isSavedBetween;
        PassTime(TimeSpan::FromMinutes(30));
        EXPECT_EQ(ScreenNow(), "PopupCrosspromotionTALQ") << isSavedBetween;
    }
}

TEST_F(NewsTest, AListWithNothingToShowEndsQuietly) {
    // In turn: a VIP offer for a player who is VIP, an unknown name, broken JSON and an empty
    // list. Each must end without a popup, and the unknown name and the unreadable list leave a
    // message in the log.
    for (const char* json : {R"(["PopupPromotionVIPTicket"])", R"(["Nonsense"])", "{", "[]"}) {
        ListScreens(json);
        Hub().SetIsVIP(true);
        EXPECT_EQ(ScreenAfter(4), "") << json;
    }
    EXPECT_TRUE(LogCapture::Contains("Nonsense was not defined as possible infoScreenPopup!"));
    EXPECT_TRUE(LogCapture::Contains("InfoScreenData is no list of names"));
}

TEST_F(NewsTest, ATrailerCanBeWatchedAgainHoweverItEnded) {
    Get<PopupHelper>().ShowCrosspromotionZERD();
    // Each further pass needs the trailer button again, so it depends on the outcome before it
    // having left the popup usable.
    for (const char* outcome : {"Watch to the end", "Fail to play", "Skip"}) {
        Wait();
        TapTerm("Shop/Trailer");
        Wait();
        TapText(outcome);
    }
}

}  // namespace
}  // namespace vusk::test
