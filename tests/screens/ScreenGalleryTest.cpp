/*
 * Drives the game through its full-screen views, map panels and popups, and keeps a picture of
 * each in two languages. A test hands Keep an opener and a closer; ShowPopup, ShowView and the
 * tests' own lambdas supply them, and Keep does the language switch, the pictures and the check
 * for cut texts. Openers run once per language, so they must work again after their closer has put
 * the map back. Keep counts finished screens in a shared counter that two tests compare with their
 * lists, while TearDown prints the texts that German left as they were and fails on logged errors.
 */
#include <gmock/gmock.h>

#include <functional>
#include <iostream>
#include <set>

#include "backend/shop/ShopItemCategory.h"
#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/shop/promotions/PromotionPopups.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/WorldTables.h"
#include "platform/device/SimulatedSheet.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Stage.h"
#include "progression/combo/PopupComboLevelUp.h"
#include "progression/combo/PopupCombometerHelpscreen.h"
#include "progression/leagues/PopupLeagueReward.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/login_bonus/PopupCollectLoginCompensation.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "progression/mastery/MasteryPopups.h"
#include "progression/mastery/PopupChallengeReset.h"
#include "progression/seasons/PopupIceCreamTruck.h"
#include "screens/gates/GatePopups.h"
#include "screens/gates/LegalTextType.h"
#include "screens/gates/PopupAccountAwaitingDeletion.h"
#include "screens/gates/PopupBanned.h"
#include "screens/gates/PopupConfirmAccountDeletion.h"
#include "screens/gates/PopupLegalText.h"
#include "screens/gates/PopupNoGPS.h"
#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/gates/PopupSignIntoGooglePlay.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/gates/PopupWelcomeToVusk.h"
#include "screens/main/ViewNodes.h"
#include "screens/naming/PopupSetAreaName.h"
#include "screens/naming/PopupSetBuildingName.h"
#include "screens/naming/PopupSetUnitName.h"
#include "screens/naming/PopupSetUserName.h"
#include "screens/news/PopupInfoScreenController.h"
#include "screens/news/PopupTitleNews.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupConfirmRelocateBuilding.h"
#include "screens/popups/PopupConfirmRelocateHomebase.h"
#include "screens/popups/PopupGift.h"
#include "screens/popups/PopupHotspotCompleted.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "screens/popups/PopupInspectUnit.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "screens/popups/PopupSellGear.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "screens/settings/SettingsSection.h"
#include "screens/widgets/PopupPrioCall.h"
#include "state/economy/Costs.h"
#include "state/records/PlayerGift.h"
#include "state/records/PlayerHotspot.h"
#include "tests/screens/MapScreenFixture.h"
#include "tutorial/PopupTutorialReward.h"
#include "ui/kit/TabMenu.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupResourcesHelpscreen.h"
#include "ui/popups/VuskPopup.h"
#include "world/gifts/SceneGift.h"
#include "world/spawning/SceneObjects.h"

namespace vusk {
namespace {

using enum CurrencyType;

/// Needs the popup's class in full, so that no cast can go astray.
VuskPopup* Up(VuskPopup* popup) {
    // The implicit conversion from a derived pointer compiles only where the compiler has seen
    // that popup's class, which is why the many popup headers above are needed. A null pointer
    // passes through as null, and ShowPopup reports it.
    return popup;
}

/// Every full-screen view with each of its tabs, and every popup filled as its callers fill it,
/// in English and in German, kept in "build/screenshots/" for looking at. Nothing may be cut and
/// nothing may warn.
class ScreenGalleryTest : public MapScreenFixture {
protected:
    // Fills a save that gives the screens something to show: a name, balances, buildings with
    // units and two operations. The German fixture runs this too, after changing the device's
    // culture, so whatever depends on that culture has to be read in here or later.
    void SetUp() override {
        MapScreenFixture::SetUp();
        game.Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        game.Saved().isOptionalRegistrationHintShown = true;
        game.Saved().playerName = "Ember";
        game.Saved().finishedOpsCount = 42;
        // These balances lie above the prices that the popup test hands out by hand: its largest
        // coin cost is 3200 and its largest emerald cost is 12.
        game.Saved().inventory.SetVirtualCurrency(Coins, 12480);
        game.Saved().inventory.SetVirtualCurrency(EMeralds, 5000);
        // The building comes first because AddUnit takes the building that the new unit belongs
        // to. The same holds for the police station below.
        SceneBuilding& hospital =
            game.AddBuilding(BuildingType::Hospital, test::TestWorld::At(-250, 120));
        game.AddUnit(hospital);
        SceneBuilding& police =
            game.AddBuilding(BuildingType::Policestation, test::TestWorld::At(260, -90));
        game.AddUnit(police);
        game.SetLevel(*station, 2);
        Place(OneEngineOp, [](PlayerOperation& op) { op.coords = test::TestWorld::At(120, 260); });
        // The callback fills in the operation on top of what AmbulanceOp gives. The two flags are
        // set in one chained assignment, so this operation is both analyzed and prioritised,
        // unlike the first one, where only the position is changed.
        Place(AmbulanceOp, [](PlayerOperation& op) {
            op.coords = test::TestWorld::At(-200, -180);
            op.streetName = "Harbour Road";
            op.isAnalyzed = op.isPrio = true;
            op.despawnTimeLeft = 90;
        });
        // Shop screens need the store's items, so no test may start before they are there. A
        // timeout here is a fatal failure in SetUp, and GoogleTest then skips the test body and
        // goes on to TearDown.
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
        game.Run(2);
    }

    // The language is set through a static function and so outlives this fixture; without the
    // reset, a test that stopped in its German pass would leave German to the next one.
    // Untranslated texts are only printed, since a word can rightly be the same in both languages.
    void TearDown() override {
        Localization::SetCurrentLanguage("English");
        for (const auto& [name, texts] : unchanged)
            for (const std::string& text : texts)
                std::cout << "[ untranslated ] " << name << ": " << text << '\n';
        // Inspecting a kind of building that is not placed yet says so, and shows level 1.
        std::vector<std::string> errors = test::LogCapture::Errors();
        // Takes out the entries that equal this text exactly, however many there are. An error
        // that differs by a single character stays in the list and fails the test.
        std::erase(errors, "PlayerBuilding == null. Cannot return proper level.");
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    PopupHelper& Popups() { return game.Get<PopupHelper>(); }

    /// Opens the screen in English and again in German, as a player who has switched the
    /// language in the settings meets it, and keeps both pictures. Fails on what either cuts.
    /// Texts that the German screen shows as the English one did are listed at the end, for a look.
    void Keep(const std::string& name, const std::function<void()>& open,
              const std::function<void()>& close) {
        // Holds the texts of the first pass for the second to compare with, so English has to come
        // first in the loop. With the order turned round, the German pass would compare with an
        // empty list and find nothing.
        std::vector<std::string> english;
        for (const char* language : {"English", "German"}) {
            const bool isGerman = std::string_view(language) == "German";
            // The German player's device writes numbers as Germans do; its store's prices stay
            // as they were fetched at the start.
            game.device.cultureName = isGerman ? "de-DE" : deviceCulture;
            Localization::SetCurrentLanguage(language);
            // The switch comes before the opener, with a little time in between, so that the
            // screen is built in the new language and not translated while it stands open.
            game.Step(2);
            open();
            // An ASSERT inside the opener leaves only the opener's lambda, so Keep has to ask for
            // itself. It then returns without closing or counting the screen. The failure belongs
            // to the whole test, so each later Keep also stops here after its own opener.
            if (testing::Test::HasFatalFailure()) return;
            const std::string file = isGerman ? name + "-de" : name;
            game.Screenshot(file);
            // This failure is not fatal: all cut texts of a picture get reported, and the gallery
            // goes on to the next screen.
            for (const std::string& text : game.CutTexts())
                ADD_FAILURE() << file << " cuts " << text;
            // Texts are read while the screen is still open, so this has to stay ahead of the
            // closer. The comparison is by whole text, and a text that stands on the German screen
            // twice is kept once, because the values are sets.
            if (!isGerman) english = game.VisibleTexts();
            else
                for (const std::string& text : game.VisibleTexts())
                    if (IsWords(text) && std::ranges::count(english, text) > 0)
                        unchanged[name].insert(text);
            close();
        }
        // The loop ends in German, so language and culture are put back before the next opener or
        // check runs.
        game.device.cultureName = deviceCulture;
        Localization::SetCurrentLanguage("English");
        game.Step(2);
        // Counts a screen once for its two pictures, and only when both passes got through. The
        // tests' totals thus also catch a screen that was given up halfway.
        ++shown;
    }

    /// Prose rather than a name or a number.
    static bool IsWords(const std::string& text) {
        // A text needs six letters and a space. "Level 3" has five letters and is left out, as is
        // "12480"; "Harbour Road" has eleven and a space, so it counts even though it is a name,
        // which costs no more than a printed line.
        int letters = 0;
        // The cast matters for names such as "Nørrebro": bytes beyond ASCII can be negative as
        // plain char, and std::isalpha is undefined for those.
        for (const char c : text) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
        return letters >= 6 && text.find(' ') != std::string::npos;
    }

    /// Waits for its animation, keeps it and closes it again.
    void ShowPopup(const std::string& name, const std::function<VuskPopup*()>& open) {
        // Both lambdas capture by reference, which holds because Keep calls them before it
        // returns. The name gets its prefix here, so the "Gift" popup ends up as "popup-Gift" and
        // "popup-Gift-de".
        Keep(
            "popup-" + name,
            [&] {
                // A popup left over from the screen before would get into this picture, and the
                // lookup below could take it for the new one.
                ASSERT_FALSE(Popups().IsAnyPopupVisible()) << "Before " << name;
                VuskPopup* popup = open();
                // The opener of this one popup has no pointer to return, so the popup is taken
                // from the front of the shown ones. The name must match the entry in EveryPopup;
                // for others a null stays null and fails on the next line.
                if (!popup && name == "LoginBonus2" && !Popups().AllShownPopups().empty())
                    popup = Popups().AllShownPopups().front().Get();
                ASSERT_TRUE(popup) << name;
                game.Run(1.2);
                // Checked after the wait, so a popup that opens and closes itself again within 1.2
                // seconds fails here and does not leave a picture of the bare map.
                ASSERT_TRUE(popup->IsVisible()) << name;
            },
            [&] { CloseAll(); });
    }

    /// Also what stands in for the phone's own sheets, such as the rating prompt.
    void CloseAll() {
        // Answers each visible sheet with choice 0 and gives the game half a second to react.
        // Sheets that are in the scene but hidden must not be answered, hence the check.
        const auto closeSheets = [&] {
            for (SimulatedSheet* sheet : FindAllInScene<SimulatedSheet>())
                if (sheet->isVisible()) sheet->choose(0);
            game.Run(0.5);
        };
        // Sheets go first, as they are not among the popups that the loop below hides.
        closeSheets();
        // One round may not be enough, since closing a popup can bring up another. The limit of
        // five keeps a popup that refuses to close from hanging the test; the assertion at the end
        // reports it instead.
        for (int round = 0; round < 5 && Popups().IsAnyPopupVisible(); ++round) {
            // Popups already on their way out are left alone, so that none is told to hide a
            // second time, and an entry may have lost its popup, hence the null check.
            for (const auto& popup : Popups().AllShownPopups())
                if (popup && !popup->IsHiding()) popup->Hide();
            game.Run(1);
        }
        closeSheets();  // A closed popup may ask for a rating.
        ASSERT_FALSE(Popups().IsAnyPopupVisible());
    }

    MainView& Main() { return *game.Hub().GetMainView(); }

    // The way back for screens other than popups. Popups are closed before the view changes, and
    // the wait lets the change finish before the next opener or language switch begins.
    void BackToMap() {
        CloseAll();
        Main().OpenMainView();
        Main().ChangeToNormal();
        game.Run(1.5);
    }

    /// Each tab of the view, of which it has that many.
    void ShowView(std::string_view node, int tabs) {
        // Spaces become hyphens for the file name. A node "A B" with three tabs gives
        // "screen-A-B-0" to "screen-A-B-2"; with one tab it gives "screen-A-B" without a number.
        std::string name = "screen-" + std::string(node);
        std::ranges::replace(name, ' ', '-');
        for (int tab = 0; tab < tabs; ++tab) {
            Keep(
                tabs > 1 ? fmt::format("{}-{}", name, tab) : name,
                [&] {
                    // The view is entered anew for each tab and each language, because the closer
                    // goes back to the map every time. No tab thus depends on the one shown before
                    // it.
                    Main().GraphGoTo(node);
                    game.Run(1.5);
                    // Proves that the navigation arrived. Otherwise the picture would show the
                    // map, or some other view, under this view's name.
                    ASSERT_EQ(game.Get<NavigationGraph>().ActiveNode(), node);
                    // A view with one tab may have no tab menu at all, so the search below, which
                    // fails on an empty result, is left out for it.
                    if (tabs == 1) return;
                    // The search also finds menus that are hidden at the moment. These are dropped
                    // first, and the last of the visible ones is switched; an index counts from 0,
                    // so five tabs are 0 to 4.
                    auto menus = FindAllBelow<TabMenu>(game.GetStage().Canvas());
                    std::erase_if(menus, [](const TabMenu* menu) { return !menu->isVisible(); });
                    ASSERT_FALSE(menus.empty()) << node;
                    menus.back()->ForceChangeTo(tab, true);
                    game.Run(1);
                },
                [&] { BackToMap(); });
        }
    }

    /// A finished daily league of eight in which the player came third.
    LeagueRanking League() {
        // The entries are created as an empty list here because they are optional: adding to them
        // through the arrow below needs a list to be there.
        LeagueRanking table{.leagueInfo = LeagueInfo{.instanceId = "ended",
                                                     .tier = 1,
                                                     .category = "V2_Coins_Daily",
                                                     .isFinished = true},
                            .leaderboardEntries = std::vector<LeagueRanking::Entry>{}};
        // The order is the final ranking. "Ember" stands at index 2, which is third place, and is
        // the name that SetUp gave the player. Several cities contain ø, so the pictures also show
        // letters outside ASCII.
        const std::vector<std::pair<std::string, std::string>> players{
            {"Mara", "København"}, {"Jonas", "Frederiksberg"}, {"Ember", "København"},
            {"Lea", "Hellerup"},   {"Finn", "Amager"},         {"Noor", "Valby"},
            {"Ida", "Nørrebro"},   {"Oskar", "Vanløse"}};
        for (int rank = 0; rank < std::ssize(players); ++rank) {
            const auto& [name, city] = players[static_cast<std::size_t>(rank)];
            // Only rank 2 gets the id of the running game's player, which is how the table marks
            // the player's own row; the others become "other-0", "other-1", "other-3" and so on.
            // Moving the player in the list means changing this 2 as well.
            PlayerInfo info{.name = name,
                            .playerId = rank == 2 ? game.PlayerId() : fmt::format("other-{}", rank),
                            .customData = PlayerInfoCustomData{.homeBaseCityName = city,
                                                               .homeBaseTwoLetterCode = "dk"}};
            // Ranks count from 0 and scores fall by 150 each: 2400 for the first, 2100 for the
            // player at rank 2 and 1350 for the last at rank 7.
            table.leaderboardEntries->push_back(
                {.rank = rank, .score = 2400.0 - 150 * rank, .value = info});
        }
        // Both rewards carry "ended", the same text as the league's instanceId above, so the two
        // places have to change together.
        table.pendingRewards = {{{.type = RewardType::Currency, .id = "CO", .value = 750}, "ended"},
                                {{.type = RewardType::Currency, .id = "EM", .value = 2}, "ended"}};
        return table;
    }

    /// One of the offers, through the controller that picks and fills them; null when it picked
    /// another.
    template <class T>
    VuskPopup* InfoScreen(std::string_view name) {
        // Set again on each call, so that the German pass starts from the same date as the English
        // one, whatever the first showing did to it.
        game.Saved().lastInfoScreenShownDate = Time::DeviceLocal().AddDays(-4);
        game.Get<PopupInfoScreenController>().ShowInfoScreen(name);
        // The controller decides what to show, so the result is read from the popups on screen.
        // The dynamic_cast turns a popup of another class into null, and ShowPopup then fails by
        // name instead of photographing the wrong offer.
        const auto& shown = Popups().AllShownPopups();
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.front().Get());
    }

    // Filled by Keep under the screen's name without "-de", and printed in TearDown. Sets and a
    // sorted map keep the list short and in a steady order.
    std::map<std::string, std::set<std::string>> unchanged;
    // Screens that Keep has finished, each counted once for both languages.
    int shown = 0;
    // What Keep returns the device to after a German pass. A fixture for another device has to
    // change it before the base SetUp runs, and cultureName along with it.
    std::string deviceCulture = "en-GB";
};

/// The same on a German device, whose store gives its prices as Germans write them.
class GermanDeviceGalleryTest : public ScreenGalleryTest {
protected:
    void SetUp() override {
        // Both values are set before the base SetUp, which waits for the store and its prices; set
        // afterwards, the prices would already be written the British way. With cultureName alone,
        // Keep would put "en-GB" back in its first pass.
        deviceCulture = game.device.cultureName = "de-DE";
        ScreenGalleryTest::SetUp();
    }
};

// Checks the device's way of writing prices, apart from the language of the texts: the
// expectations stand in the opener and so run in the English pass as well as in the German one.
TEST_F(GermanDeviceGalleryTest, TheShopAndItsPaymentSheet) {
    Keep(
        "german-device-shop-resources",
        [&] {
            Main().GraphGoTo(ViewNodes::Shop);
            game.Run(1.5);
            auto menus = FindAllBelow<TabMenu>(game.GetStage().Canvas());
            std::erase_if(menus, [](const TabMenu* menu) { return !menu->isVisible(); });
            ASSERT_FALSE(menus.empty());
            // Index 4 is the last of the five shop tabs that EveryViewAndItsTabs walks through.
            menus.back()->ForceChangeTo(4, true);
            game.Run(1);
            // The space before the euro sign is a non-breaking one, U+00A0; an ordinary space in
            // the expectation would not match.
            EXPECT_TRUE(game.Sees("0,99\u00a0€"));
            EXPECT_FALSE(game.Sees("€0.99"));
            // The packs' amounts are written as every other amount of the game is.
            EXPECT_TRUE(game.Sees("2200"));
            EXPECT_FALSE(game.Sees("2.200"));
        },
        [&] { BackToMap(); });
    // The list is kept in a local because the iterator found in it is used inside the lambda
    // further down. The search compares the item type and takes the first emerald pack.
    const auto items = game.Get<IShop>().GetStoreItems(StoreConstants::StoreIdBundles);
    const auto pack = std::ranges::find(items, ShopItemType::EmeraldPack, &Item::shopItemtype);
    // The end iterator must not be followed, so the test stops here when the store has no such
    // pack.
    ASSERT_NE(pack, items.end());
    Keep(
        "german-device-payment-sheet",
        [&] {
            // The callback does nothing, as only the sheet itself matters here. The sheet stays
            // open for the picture, and CloseAll answers it with choice 0.
            game.Get<IShop>().PurchaseIAP(pack->id, [](bool) {});
            game.Run(1);
            // The expected text comes from the item and not from a number written here, so the
            // test follows a change of the store's price.
            EXPECT_TRUE(game.Sees(pack->price.value_or(Price{}).GetPriceString(true)));
        },
        [&] { CloseAll(); });
}

TEST_F(ScreenGalleryTest, EveryViewAndItsTabs) {
    // The game already stands on the map after SetUp, so there is nothing to open and nothing to
    // close.
    Keep(
        "screen-map", [] {}, [] {});
    // The number beside each node is its count of tabs, which ShowView turns into indices. A tab
    // added to a view needs its number raised here, and the total at the end of the test with it.
    for (const auto& [node, tabs] :
         {std::pair(ViewNodes::Shop, 5), std::pair(ViewNodes::Settings, 1),
          std::pair(ViewNodes::Avatar, 1), std::pair(ViewNodes::Mastery, 3),
          std::pair(ViewNodes::Manager, 3), std::pair(ViewNodes::Highscores, 1),
          std::pair(ViewNodes::CheatMenu, 1)})
        ShowView(node, tabs);
    // These two sections are opened directly and not through the navigation graph, which reaches
    // the settings as one view only. The enum's number goes into the file name, so reordering the
    // enum renames the pictures.
    for (const SettingsSection section : {SettingsSection::HelpLinks, SettingsSection::Mapbox}) {
        Keep(
            fmt::format("screen-Settings-{}", static_cast<int>(section)),
            [&] {
                Main().OpenSettings(section);
                game.Run(1.5);
            },
            [&] { BackToMap(); });
    }

    // The panels on the map.
    const auto panel = [&](const std::string& name, const std::function<void()>& select) {
        // Selects something on the map and keeps what opens. The selection runs once per language,
        // as the closer takes the map back to normal in between.
        Keep(
            "panel-" + name,
            [&] {
                select();
                game.Run(1.5);
            },
            [&] { BackToMap(); });
    };
    panel("building", [&] { Main().SelectBuilding(station); });
    panel("unit", [&] { Main().SelectUnit(engine); });
    panel("operation", [&] { Inspect(game.Saved().operations.back()); });
    // The map is 1, the views have 5 + 1 + 1 + 3 + 3 + 1 + 1 = 15 tabs, the settings sections are
    // 2 and the panels 3, which makes 21.
    EXPECT_EQ(shown, 21);
}

// Lists each popup with a function that opens and fills it, then sends them one by one through
// ShowPopup. The functions run twice, so those that place an operation or a gift make a new one
// for each language.
TEST_F(ScreenGalleryTest, EveryPopup) {
    PopupHelper& p = Popups();
    // These locals are captured by reference in the table below, and the functions run only in the
    // loop at the end, so they must live as long as the table does.
    const auto building = game.Saved().buildings.at(0);
    const auto unit = game.Saved().units.at(0);
    const UnitsData& engineType = *engine->playerUnit->GetData();
    const Costs price{{Coins, 2500}, {EMeralds, 12}};

    // The first part of an entry becomes the file name and the key of the untranslated texts, so
    // two entries must not share one. Filling a popup right after opening it is in time, because
    // ShowPopup lets the game run only once the function has returned.
    const std::vector<std::pair<std::string, std::function<VuskPopup*()>>> popups = {
        {"MandatoryUpdate", [&] { return Up(p.ShowMandatoryUpdate()); }},
        {"NoInternet", [&] { return Up(p.ShowNoInternet()); }},
        {"Banned",
         [&] {
             auto* popup = p.ShowPlayerBanned();
             // The end lies three days ahead of the clock at that moment and is not a fixed date,
             // so the ban is still running whenever the test is.
             popup->SetBannedUntil(VuskDateTime::UtcNow().AddDays(3));
             return Up(popup);
         }},
        {"NoGPS", [&] { return Up(p.ShowNoGPS()); }},
        {"NoGPSSimple", [&] { return Up(p.ShowNoGPSSimple()); }},
        {"SystemTimeNotValid", [&] { return Up(p.ShowSystemTimeNotValid()); }},
        // "PopupPreventDuplicateLogin" closes itself while the session is valid, as it is here; the
        // shared server's test meets it with a second device.
        {"ConnectionError", [&] { return Up(p.ShowConnectionError()); }},
        {"DiskSpaceLow", [&] { return Up(p.ShowDiskSpaceLow()); }},
        {"WelcomeToVusk", [&] { return Up(p.ShowWelcomeToVusk()); }},
        {"TrackingTransparency", [&] { return Up(p.ShowTrackingTransparency()); }},
        {"LegalText-Privacy", [&] { return Up(p.ShowPopupLegalText(LegalTextType::Privacy)); }},
        {"LegalText-Terms", [&] { return Up(p.ShowPopupLegalText(LegalTextType::Terms)); }},
        {"OptionalUserAccount", [&] { return Up(p.ShowOptionalUserAccount()); }},
        {"ConfirmAccountDeletion", [&] { return Up(p.ShowConfirmAccountDeletion()); }},
        {"AccountAwaitingDeletion", [&] { return Up(p.ShowAccountAwaitingDeletion()); }},
        {"SignIntoGooglePlay", [&] { return Up(p.ShowSignIntoGooglePlay()); }},
        {"TitleNews",
         [&] {
             return Up(p.ShowTitleNews(
                 "New engines", "Update May 2026",
                 "The ladder trucks are faster now.\n\nAnd the hospital has a helipad."));
         }},
        {"NewAreaAvailable", [&] { return Up(p.ShowNewAreaAvailable()); }},
        {"InspectBuilding", [&] { return Up(p.ShowInspectBuilding(building)); }},
        {"InspectBuildingType",
         [&] { return Up(p.ShowInspectBuilding(BuildingType::Policestation)); }},
        {"InspectUnit", [&] { return Up(p.ShowInspectUnit(unit, 0)); }},
        {"InspectUnitType", [&] { return Up(p.ShowInspectUnit(engineType, 0)); }},
        {"UpgradeUnit", [&] { return Up(p.ShowUpgradeUnit(engineType, 0)); }},
        {"SellUnit",
         [&] {
             auto* popup = p.ShowSellUnit();
             // The popup needs the unit on the map, not only its saved record, so it gets the
             // fixture's engine.
             popup->SetSceneUnit(*engine);
             return Up(popup);
         }},
        {"SellBuilding",
         [&] {
             auto* popup = p.ShowSellBuilding();
             popup->SetSceneBuilding(*station);
             return Up(popup);
         }},
        {"SetUnitName", [&] { return Up(p.ShowSetUnitName()); }},
        {"SetBuildingName", [&] { return Up(p.ShowSetBuildingName()); }},
        {"SetAreaName",
         [&] {
             auto* popup = p.ShowSetAreaName();
             popup->SetAreaName("Nørrebro");
             return Up(popup);
         }},
        {"ConfirmRelocateBuilding",
         [&] {
             auto* popup = p.ShowConfirmRelocateBuilding();
             popup->SetSceneBuilding(station);
             popup->SetCosts(Costs{{Coins, 1800}});
             return Up(popup);
         }},
        {"ConfirmRelocateHomebase", [&] { return Up(p.ShowConfirmRelocateHomebase()); }},
        {"CollectOpReward",
         [&] {
             // The operation is placed first, since the popup wants its object on the map and the
             // lookup's result is dereferenced at once. State and bonuses, 20 and 50 coins, are
             // set before the popup opens because it receives the operation while opening.
             const auto op = Place(OneEngineOp);
             op->state = PlayerOperationState::Finished;
             op->emergencyBonusCoins = 20;
             op->prioBonus = CurrencyWithAmount{Coins, 50};
             return Up(p.ShowCollectOpReward(*game.Hub().FindSceneOperation(op.get())));
         }},
        {"HotspotCompleted",
         [&] {
             // This hotspot is built by hand and handed only to the popup; it is never added to
             // the save. Its data is a copy of the first entry of the config, so the shared table
             // stays untouched.
             const auto hotspot = std::make_shared<PlayerHotspot>();
             hotspot->data =
                 std::make_shared<HotspotsData>(game.Get<GameConfig>().hotspots.dataArray[0]);
             hotspot->coords = test::TestWorld::At(250, 650);
             hotspot->finishedOpsCount = 20;
             hotspot->isFinished = true;
             auto* popup = p.ShowHotspotCompleted();
             popup->SetPlayerHotspot(hotspot);
             return Up(popup);
         }},
        {"PrioCall", [&] { return Up(p.ShowPopupPrioCall()); }},
        {"IceCreamTruck", [&] { return Up(p.ShowPopupIceCreamTruck()); }},
        {"Gift",
         [&] {
             // The gift has to become an object on the map before the popup can open on it:
             // CreateGift asks for it, the half second lets it appear, and only then is the result
             // of the lookup dereferenced.
             const auto gift = std::make_shared<PlayerGift>();
             gift->id = 1;
             gift->name = "Anna";
             gift->coords = test::TestWorld::At(-150, 100);
             gift->spawnTimeUtc = VuskDateTime::UtcNow();
             game.Get<SpawnController>().CreateGift(gift);
             game.Run(0.5);
             return Up(p.ShowPopupGift(*game.Hub().FindSceneGift(gift.get())));
         }},
        {"ConfirmProgressionReroll", [&] { return Up(p.ShowConfirmProgressionReroll()); }},
        {"CombometerHelp", [&] { return Up(p.ShowCombometerHelp()); }},
        {"ComboLevelUp",
         [&] {
             auto* popup = p.ShowComboLevelUp();
             popup->SetLevel(3);
             return Up(popup);
         }},
        {"ChallengeReset",
         [&] {
             auto* popup = p.ShowPopupChallengeReset();
             popup->SetComboLevel(4);
             return Up(popup);
         }},
        {"PayWithEmeralds",
         [&] {
             auto* popup = p.ShowPayWithEmeralds();
             // The figures are set by hand and do not follow from the save, which holds 12480
             // coins and could pay 3200. The three callbacks are empty because the popup is hidden
             // and never answered.
             popup->SetUnaffordableCosts(Costs{{Coins, 3200}});
             popup->SetAmount(14);
             popup->SetCallback([] {}, [] {}, [] {});
             return Up(popup);
         }},
        {"ConfirmPurchase",
         [&] {
             // Price, sprite and category are set separately, and all three are needed for a
             // filled popup. The cost has two currencies, so the picture shows how both fit side
             // by side.
             auto* popup = p.ShowConfirmPurchase(false);
             popup->SetCosts(price);
             popup->SetSprite("buildings/hospital");
             popup->SetShopItemCategory(ShopItemCategory::Buildings);
             return Up(popup);
         }},
        {"GenericNotice", [&] { return Up(p.ShowGenericNotice()); }},
        {"AdNotPlayed", [&] { return Up(p.ShowAdNotPlayed()); }},
        {"PaymentFailed", [&] { return Up(p.ShowPaymentFailed()); }},
        {"CannotOpenPage",
         [&] { return Up(p.ShowCannotOpenPage("https://www.openstreetmap.org/fixthemap")); }},
        {"ResourcesHelp", [&] { return Up(p.ShowResourcesHelp()); }},
        {"SpecialShopOffer",
         [&] { return InfoScreen<PopupSpecialShopOffer>("PopupSpecialShopOffer"); }},
        {"CrosspromotionTALQ", [&] { return Up(p.ShowCrosspromotionTALQ()); }},
        {"CrosspromotionZERD", [&] { return Up(p.ShowCrosspromotionZERD()); }},
        {"PromotionRandomAvatar",
         [&] { return InfoScreen<PopupPromotionRandomAvatar>("PopupPromotionRandomAvatar"); }},
        {"PromotionVIP", [&] { return Up(p.ShowPromotionVIP()); }},
        {"LoginBonus2",
         [&] {
             // The null is meant: ShowPopup knows this name and picks the popup up from the shown
             // ones. Renaming the entry without changing the name there makes it fail.
             p.ShowLoginBonus2();
             return nullptr;
         }},
        {"LoginCompensation",
         [&] {
             auto* popup = p.ShowLoginCompensation();
             popup->SetRewardCurrency(T2);
             return Up(popup);
         }},
        {"CollectReward",
         [&] {
             auto* popup = p.ShowCollectReward();
             // The reward comes from the config and is looked up for the state that the login
             // bonus is in now, so it fits what the game would hand out.
             popup->SetBonus2Data(game.Get<GameConfig>().FindLoginBonusData(
                 game.Get<LoginBonus2Tools>().CurrentUserState()));
             return Up(popup);
         }},
        {"SetUserName",
         [&] {
             auto* popup = p.ShowSetUserName();
             popup->SetUserName("Ember");
             return Up(popup);
         }},
        {"TutorialReward",
         [&] {
             auto* popup = p.ShowTutorialReward();
             popup->SetBonusData(Costs{{Coins, 500}, {EMeralds, 5}});
             return Up(popup);
         }},
        {"LeagueReward",
         [&] {
             auto* popup = p.ShowPopupLeagueReward();
             // League builds a new table on each call, so the two league popups and both languages
             // get the same values without sharing an object.
             popup->SetLeagueRanking(League());
             return Up(popup);
         }},
        {"LeagueV2Reward",
         [&] {
             auto* popup = p.ShowPopupLeagueV2Reward();
             popup->Initialize(League());
             return Up(popup);
         }},
        {"MasteryRewardUnlocked",
         [&] {
             auto* popup = p.ShowMasteryRewardUnlocked();
             popup->SetPlayerTitleIndex(3);
             return Up(popup);
         }},
        {"MasteryLevelUp",
         [&] {
             auto* popup = p.ShowMasteryLevelUp();
             popup->SetNewDisplayLevel(7);
             return Up(popup);
         }},
        {"MasteryFinalMilestone", [&] { return Up(p.ShowMasteryFinalMilestone()); }},
        {"ConfirmChallengeReroll", [&] { return Up(p.ShowConfirmChallengeReroll()); }},
    };
    // A popup that fails does not end the loop, as its assertion leaves only the helper. The later
    // ones are still opened, though Keep takes no more pictures once a fatal failure stands.
    for (const auto& [name, open] : popups) ShowPopup(name, open);
    // The size of the table is the expected count, so a new entry needs no number changed here.
    EXPECT_EQ(shown, std::ssize(popups));
}

}  // namespace
}  // namespace vusk
