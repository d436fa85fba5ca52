/*
 * Drives the player's profile through taps in a running game: the main page, its sub-pages, the
 * avatar designer, the titles, the tutorial and the profiles of other players. The fixture fills
 * the save with known progress and opens the profile, so a test starts on the main page and has to
 * go back before it can act on the map. Results are read from the save, from the visible texts and
 * from the sprites of the portrait. The last test needs no world and reads avatar pieces from a
 * small table of its own.
 */
#include <gmock/gmock.h>

#include "backend/friends/IFriendList.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Files.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "progression/achievements/AchievementController.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/hints/WidgetNewAvatarItem.h"
#include "progression/leagues/PlayerInfo.h"
#include "progression/mastery/MasteryController.h"
#include "progression/profile/AvatarDesigner.h"
#include "progression/profile/AvatarDisplay.h"
#include "progression/profile/AvatarView.h"
#include "progression/profile/PlayerStatsView.h"
#include "progression/profile/PlayerTitleController.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "tests/support/GuideLayout.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestWorld.h"
#include "tutorial/AvatarTutorialController.h"
#include "ui/kit/VuskText.h"

namespace vusk::test {
namespace {

using enum AvatarLayerType;

// Gathers the sprite names of the avatar parts below an item. The tests match them without regard
// to order, so the order in which the search finds the parts does not matter.
std::vector<std::string> SpritesIn(QQuickItem& item) {
    std::vector<std::string> sprites;
    for (const auto* image : FindAllBelow<AvatarPartImage>(item))
        sprites.push_back(image->GetSprite());
    return sprites;
}

// Begins each test with the player's own profile open and half a second of game time after the tap
// that opened it.
class ProfileTest : public testing::Test {
protected:
    void SetUp() override {
        game.Begin();
        // The button exists before it can be tapped, so the game runs until a tap would reach it.
        // If that never happens, the assertion ends the setup and the test body is not run.
        ASSERT_TRUE(game.RunUntil([this] { return game.CanTap(*game.FindItem("profile")); }));
        SaveGame& saved = game.Saved();
        saved.playerName = "Robin";
        // 70 operations fall short of a goal of 100, which puts "70/100" on the main page. The
        // tests use that text to tell the player's own main page from other pages. The 150 units
        // below reach their goal and show as "Completed".
        saved.achievementSaveData.Increment(AchievementTask::ResolveXOps, 0, 70);
        saved.achievementSaveData.Increment(AchievementTask::OwnXUnits, 0, 150);
        saved.playerStats.Set(PlayerProfileStat::DistanceDriven, 1'234'567);
        TapItem("profile");
    }

    // Includes inactive items, since a test also asks for the view after closing it, to see that
    // it is no longer active.
    AvatarView& View() { return *FindInScene<AvatarView>(Inactive::Include); }
    void TapItem(std::string_view name) {
        game.Tap(game.FindItem(name));
        game.Run(0.5);
    }
    // Takes a localization term instead of the text on screen, so the same call works in English
    // and in German.
    void TapTerm(std::string_view term) {
        game.TapTerm(term);
        game.Run(0.5);
    }
    void Back() {
        game.PressBack();
        game.Run(0.5);
    }
    // Shows another player's profile directly, without going through a league table or a friend
    // list.
    void View(const PlayerInfo& player) {
        View().ViewOtherProfile(player);
        game.Run(0.5);
    }

    // Counts the hints that are still stored. Marking a piece as seen does not lower the number
    // until the marks are committed.
    int NewPieces() {
        return game.Get<UnlockHintsController>().UnseenItemsCount(UnlockHintMenu::AvatarDesigner);
    }
    /// Gives the player a piece of headgear, new to him, and opens the designer's page of it.
    void OpenHeadgearWithANewPiece(const std::string& piece) {
        // The profile is closed while the piece is added, so the designer is opened afresh with
        // the piece already owned and its hint already in the save.
        Back();
        game.Saved().inventory.CollectDurableItem(piece);
        game.Saved().CheckAvatarItemsHints();
        game.Run(0.5);
        // Starting from exactly one hint gives a later count of zero its meaning. A fatal
        // assertion leaves only this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(NewPieces(), 1);
        TapItem("profile");
        TapTerm("Profile/Avatar");
        TapItem("tabHeadgear");
    }

    /// A tap on the locked back button and on a locked page on the way changes nothing.
    void PlayTheTutorial(const std::string& language) {
        Localization::SetCurrentLanguage(language);
        const std::string suffix = language == "German" ? "-de" : "";
        Back();
        // The tutorial starts when the profile opens with this flag unset, so the flag is cleared
        // between closing the profile and opening it again.
        game.Saved().isAvatarTutorialFinished = false;
        TapItem("profile");
        // Gives the guide two seconds to settle, then checks that the expected task is active and
        // that the guide does not cover what the player has to tap. The suffix keeps the German
        // screenshots apart from the English ones.
        const auto look = [this, &suffix](AvatarTutorialTask task) {
            game.Run(2);
            EXPECT_TRUE(AvatarTutorialController::Instance()->IsActive(task)) << EnumName(task);
            game.Screenshot("profile-tutorial" + EnumName(task) + suffix);
            ExpectGuideLeavesItsTargetClear(game, EnumName(task) + suffix);
        };

        Back();
        // Taps the position of the text, so the tap goes to whatever lies on top there. The first
        // task must still be active afterwards and "70/100" still visible, which shows that
        // neither the back button nor the statistics page reacted.
        game.Tap(CanvasCentreOf(*game.FindText(Localization::Translate("Profile/Statistics"))));
        look(AvatarTutorialTask::_1_ClickEditProfile);
        EXPECT_TRUE(game.Sees("70/100"));
        TapItem("editProfile");

        // Outside the tutorial a tap beside the edit menu closes it. Here the menu has to stay
        // open, or the next step would find no entry for changing the name.
        game.Tap(QPointF(300, 900));
        look(AvatarTutorialTask::_1_ClickEditNickname);
        TapTerm("Profile/ChangeName");

        look(AvatarTutorialTask::_1_EnterUserName);
        // The game proposes the name, so the test cannot know it beforehand. It checks that the
        // name differs from the old one and that the profile shows it.
        TapItem("proposeName");
        TapTerm("Naming/Save");
        game.Run(2);
        EXPECT_TRUE(game.Saved().isAvatarTutorialFinished);
        EXPECT_NE(game.Saved().playerName, "Robin");
        EXPECT_TRUE(game.Sees(game.Saved().playerName));
    }

    TestWorld game;
};

TEST_F(ProfileTest, EveryPageOpensAndClosesInBothLanguages) {
    EXPECT_TRUE(game.Sees("70/100"));
    EXPECT_TRUE(game.Sees("Completed"));
    // The page is already open, so "1/2" appears only if the page follows progress made while it
    // is shown.
    game.Get<AchievementController>().Increment(AchievementTask::OwnXBuildings, 1);
    EXPECT_TRUE(game.Sees("1/2"));

    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        game.Run(0.1);
        game.Screenshot("profile-main-" + language);
        for (const std::string page : {"Avatar", "Statistics", "Fleet", "ChooseTitle"}) {
            // The titles are reached through the edit menu, which has to be opened first. The
            // other three pages have their buttons on the main page.
            if (page == "ChooseTitle") {
                TapItem("editProfile");
                game.Screenshot("profile-menu-" + language);
            }
            TapTerm("Profile/" + page);
            // The progress text belongs to the main page: it must vanish while a sub-page covers
            // it and return after one step back.
            EXPECT_FALSE(game.Sees("70/100")) << page;
            game.Screenshot("profile-" + page + "-" + language);
            Back();
            EXPECT_TRUE(game.Sees("70/100")) << page;
        }
    }
    Back();
    EXPECT_FALSE(View().IsActive());
}

TEST_F(ProfileTest, TheTutorialLeadsToANewNameAndAllowsNothingElse) {
    PlayTheTutorial("English");
}

TEST_F(ProfileTest, TheTutorialLeadsAGermanPlayerToANewName) {
    PlayTheTutorial("German");
}

TEST_F(ProfileTest, TheMapsPortraitFollowsTheAvatarAndTheVIPTime) {
    Back();
    // The profile is closed, so the change is made in the save alone, and the portrait on the
    // map's button has to pick it up from there.
    game.Saved().avatar.Set(Headgear, 24);
    EXPECT_THAT(SpritesIn(*game.FindItem("profile")),
                testing::Contains("avatar/headgear_golden_helmet"));

    // 50.5 hours are two days and two and a half hours, of which the badge shows only the whole
    // days, "2d". The end is counted from the game's own clock, so the real time plays no part.
    game.Hub().SetVIPEndTime(game.clock.UtcNow() + TimeSpan::FromHours(50.5));
    game.Hub().SetIsVIP(true);
    game.Run(0.1);
    EXPECT_TRUE(game.Sees("2d"));
    game.Screenshot("profile-vip");
}

TEST_F(ProfileTest, ATapAnywhereClosesTheEditMenu) {
    TapItem("editProfile");
    EXPECT_TRUE(game.Sees("Change name"));
    game.Tap(QPointF(300, 1500));
    game.Run(0.5);
    EXPECT_FALSE(game.Sees("Change name"));
}

TEST_F(ProfileTest, TheDesignerDressesThePortraitAndSendsLockedPiecesToTheShop) {
    game.Saved().inventory.CollectDurableItem("Avatar.Background.012");
    game.Saved().inventory.CollectDurableItem("Avatar.Headgear.011");
    TapTerm("Profile/Avatar");
    TapItem("Avatar.Head.007");
    // Choosing a head sets the body with it, as the two belong together. The saved number is that
    // of the piece, not of the sprite: body 7 is drawn with "body_6".
    EXPECT_EQ(game.Saved().avatar.Get(Body), 7);
    EXPECT_THAT(SpritesIn(View()), testing::IsSupersetOf({"avatar/head_glasses", "avatar/body_6"}));

    TapItem("tabHair");
    game.Screenshot("profile-designer-hair");
    TapItem("tabBackground");
    // Background 011 is not owned and has no tile at all, unlike headgear 012 further down, which
    // is shown locked.
    EXPECT_EQ(game.FindItem("Avatar.Background.011"), nullptr);
    TapItem("Avatar.Background.012");
    EXPECT_EQ(game.Saved().avatar.Get(Background), 12);
    game.Screenshot("profile-designer-background");

    TapItem("tabHeadgear");
    TapItem("Avatar.Headgear.011");
    game.Screenshot("profile-designer-headgear");
    // This piece is not owned. The tap must leave headgear 11 on and lead to the shop instead.
    TapItem("Avatar.Headgear.012");
    EXPECT_EQ(game.Saved().avatar.Get(Headgear), 11);
    EXPECT_EQ(game.Get<NavigationGraph>().ActiveNode(), "Shop");
}

TEST_F(ProfileTest, ANewPieceThatWasPutOnCountsNoLongerOnceTheDesignerIsLeft) {
    ASSERT_NO_FATAL_FAILURE(OpenHeadgearWithANewPiece("Avatar.Headgear.011"));
    TapItem("Avatar.Headgear.011");
    EXPECT_EQ(game.Saved().avatar.Get(Headgear), 11);
    Back();
    // The first step back leaves the designer and the second one the profile. The hint has to be
    // gone after the first, so that the profile's main page no longer announces a piece already
    // worn.
    EXPECT_EQ(NewPieces(), 0) << "the profile is still open";
    Back();
    EXPECT_EQ(NewPieces(), 0);
}

TEST_F(ProfileTest, ANewPieceIsCalledOutOnlyWhereThePlayerCanSeeIt) {
    game.Saved().inventory.CollectDurableItem("Avatar.Headgear.011");
    // The hint is added while the profile is open, so the button to the designer can already carry
    // its badge when the designer opens on top of it.
    game.Get<UnlockHintsController>().AddUnlockHint(UnlockHintMenu::AvatarDesigner, "Headgear",
                                                    "Avatar.Headgear.011");
    game.Run(0.5);
    TapTerm("Profile/Avatar");
    game.Run(1);
    game.Screenshot("profile-designer-new-piece");

    // The open designer lies over the button that leads to it, whose badge would peek out.
    const QQuickItem& designer = *FindBelow<AvatarDesigner>(View());
    int shown = 0;
    for (const QQuickItem* item : game.DrawnItems()) {
        const auto* badge = qobject_cast<const WidgetNewAvatarItem*>(item);
        // A badge without a hint may stay among the drawn items with an opacity of zero, so such
        // badges are passed over.
        if (!badge || badge->opacity() == 0) continue;
        ++shown;
        EXPECT_TRUE(designer.isAncestorOf(badge))
            << "A badge at " << CanvasCentreOf(*badge).x() << ", " << CanvasCentreOf(*badge).y()
            << " lies under the designer";
    }
    // Without this check the loop would also pass if no badge were drawn anywhere.
    EXPECT_GT(shown, 0) << "The designer does not call out its new piece";
}

// The starter pack's helmet lies in the page's last row, whose middle is below the fold: the
// player sees its top, taps it and wears it.
TEST_F(ProfileTest, ANewPieceThatWasPutOnAtThePagesEdgeCountsNoLongerOnceTheDesignerIsLeft) {
    constexpr std::string_view Piece = "Avatar.Headgear.024";
    ASSERT_NO_FATAL_FAILURE(OpenHeadgearWithANewPiece(std::string(Piece)));
    const QQuickItem* tile = nullptr;
    // The tiles carry the id of their piece as object name, which is how the one for this piece is
    // found.
    for (const AvatarDesignerContentPart* part : FindAllInScene<AvatarDesignerContentPart>())
        if (part->objectName() == ToQt(Piece)) tile = part;
    ASSERT_TRUE(tile);
    const QQuickItem& designer = *FindBelow<AvatarDesigner>(View());
    // Both rectangles are mapped to the scene, as their own coordinates could not be compared with
    // each other.
    const QRectF drawn = tile->mapRectToScene(tile->boundingRect());
    const QRectF view = designer.mapRectToScene(designer.boundingRect());
    // Makes sure that the layout still has the case under test. With a view ending at 180 and a
    // tile from 100 to 300, the centre at 200 is out of sight, while the tap at 120 lands on the
    // visible part.
    ASSERT_GT(drawn.center().y(), view.bottom())
        << "the piece must straddle the fold: " << drawn.top() << " to " << drawn.bottom() << " of "
        << view.bottom();
    ASSERT_LT(drawn.top() + 20, view.bottom());
    // Tap expects canvas coordinates, so the point in the scene has to be converted first.
    game.Tap(WindowToCanvas({drawn.center().x(), drawn.top() + 20}));
    game.Run(0.5);
    ASSERT_EQ(game.Saved().avatar.Get(Headgear), 24);
    Back();
    EXPECT_EQ(NewPieces(), 0);
}

TEST_F(ProfileTest, OnlyATitleThatIsWonCanBeWornAndItIsSavedAtOnce) {
    // Title 2 is won but title 1 is not, so the first tap on "Volunteer" must leave the index at
    // 0.
    game.Saved().inventory.CollectDurableItem("PlayerTitle.2");
    TapItem("editProfile");
    TapTerm("Profile/ChooseTitle");
    game.TapText("Volunteer");
    EXPECT_EQ(game.Saved().playerTitleIndex, 0);
    game.Saved().inventory.CollectDurableItem("PlayerTitle.1");
    // The title is won while the list is open. After the claim is announced, the same tap has to
    // work without opening the page again.
    game.Get<MasteryController>().OnAfterClaimMilestone(2);
    game.TapText("Volunteer");
    EXPECT_EQ(game.Saved().playerTitleIndex, 1);
    game.TapText("First Responder");
    // There is no title 99, so the request must leave title 2 in place.
    game.Get<PlayerTitleController>().ChangePlayerTitle(99);
    Back();
    EXPECT_TRUE(game.Sees("First Responder"));

    // The game is killed rather than closed in order, so title 2 is there after the restart only
    // if it was saved when it was chosen.
    game.Kill();
    game.Play();
    EXPECT_EQ(game.Saved().playerTitleIndex, 2);
}

TEST_F(ProfileTest, AnotherPlayerIsShownLiterallyAndCanBeBefriended) {
    // The id belongs to a player on the server, since this one is befriended below, unlike the
    // made-up "nobody" of the next test.
    const std::string otherId = (*game.server)->Admin().PlayerOfDevice("another device");
    PlayerInfo other{
        .name = "<b>Ada</b>", .playerId = otherId, .customData = PlayerInfoCustomData{}};
    PlayerInfoCustomData& data = *other.customData;
    // Numbers above 1000 belong to a second series of pieces: the table test below reads
    // "Avatar.Hair.Challenge.004" as 1004.
    data.avatar = {{Head, 2},      {Body, 2},      {Hair, 2},
                   {Headgear, 24}, {Outfit, 1002}, {Background, 1002}};
    data.homeBaseCityName = "<size=300%>Bern";
    // These numbers are stages, not counts: stage 2 reads "Complete 500 operations" and stage 9
    // "Own 150 vehicles".
    data.achievements = {{AchievementTask::ResolveXOps, 2}, {AchievementTask::OwnXUnits, 9}};
    data.playerStats = {{PlayerProfileStat::ArrestsCount, 321}};
    data.dailyScore = 4567;
    data.isVIP = true;
    View(other);
    for (const char* text :
         {"<b>Ada</b>", "<size=300%>Bern", "4567", "Complete 500 operations", "Own 150 vehicles"})
        EXPECT_TRUE(game.Sees(text)) << text;
    EXPECT_FALSE(game.Sees("70/100"));
    EXPECT_THAT(SpritesIn(View()), testing::Contains("avatar/outfit_dress_uniform"));
    game.Screenshot("profile-other");

    TapTerm("Profile/AddFriend");
    EXPECT_TRUE(game.Get<IFriendList>().IsFriend(other.playerId));
    TapTerm("Profile/RemoveFriend");
    EXPECT_FALSE(game.Get<IFriendList>().IsFriend(other.playerId));

    TapTerm("Profile/Statistics");
    EXPECT_TRUE(game.Sees("321"));
    // The player's own value stands beside the other one for comparison. The 1'234'567 metres from
    // the setup are cut to 1234 kilometres.
    EXPECT_TRUE(game.Sees("You: 1234"));
    game.Screenshot("profile-other-statistics");

    // One step leaves the statistics and one the profile. Opening the own profile afterwards must
    // show nothing left over from the other player.
    Back();
    Back();
    TapItem("profile");
    EXPECT_TRUE(game.Sees("Robin"));
    EXPECT_TRUE(game.Sees("70/100"));
}

TEST_F(ProfileTest, AProfileWithoutDataIsABeginnerAndTheOwnOneIsLocal) {
    View({.name = "Ghost", .playerId = "nobody", .customData = {}});
    EXPECT_TRUE(game.Sees("Rookie"));
    EXPECT_THAT(SpritesIn(View()), testing::Each(testing::Ne("")));
    TapTerm("Profile/OwnProfile");
    EXPECT_TRUE(game.Sees("Robin"));

    // A profile with the player's own id is answered from the local save, so the name passed in is
    // ignored and the view does not count as another player's.
    View({.name = "Stale name", .playerId = game.PlayerId(), .customData = {}});
    EXPECT_FALSE(View().IsViewingOtherProfile());
}

TEST_F(ProfileTest, EveryPieceThatTheTablesGrantIsDrawnAndEveryHeadHasItsBody) {
    const GameConfig& config = game.Get<GameConfig>();
    const AvatarsConfig& avatars = config.avatarsConfig;
    for (const std::string& id : config.FindAllMasteryRewardCosmetics())
        EXPECT_TRUE(avatars.IsValidAvatarId(id) ||
                    game.Get<PlayerTitleController>().IsValidTitleId(id))
            << id;
    // Comparing the two truth values checks both directions: an avatar reward needs a valid avatar
    // id, and a reward of another type must not have one.
    for (const AchievementRewardsData& row : config.achievementRewards)
        EXPECT_EQ(avatars.IsValidAvatarId(row.id), row.rewardtype == RewardType::AvatarItem)
            << row.id;

    // The returned sprites are not looked at. A head whose body is missing shows up as "Sprite not
    // found" in the log, which is why the log is checked after the loop.
    for (const AvatarPiece& head : avatars.FindConfig(Head)->parts)
        avatars.FindConfig(Body)->FindSprite(AvatarsConfig::HeadToBodyIndex(head.GetNumericId()));
    EXPECT_FALSE(LogCapture::Contains("Sprite not found"));
}

TEST_F(ProfileTest, AStatisticWithoutConfigIsLeftOutOfThePage) {
    // Refers to the live configuration, so the entry has to go before the page is built. The size
    // at the end is the number of entries that remain.
    auto& configs = game.Get<GameConfig>().playerStatsConfig.configs;
    std::erase_if(configs, [](const PlayerStatConfig& config) {
        return config.stat == PlayerProfileStat::DistanceDriven;
    });
    TapTerm("Profile/Statistics");
    EXPECT_TRUE(LogCapture::Contains("The statistic DistanceDriven has no config."));
    EXPECT_EQ(FindAllInScene<PlayerStatsDisplay>(Inactive::Include).size(), configs.size());
}

TEST(AvatarPiecesTest, APieceWithoutNumberIsLeftOutAndALayerWithoutStartPieceDrawsNothing) {
    TempFolder folder;
    const auto file = folder.Path() / "AvatarPieces.csv";
    // The second head has no number at the end of its id and must be dropped with a message,
    // leaving one head. Hair gets a single piece that is not a start piece, and the body gets no
    // row.
    ASSERT_TRUE(WriteFile(file,
                          "layer,id,isGameStartPiece,sprite,previewSprite\n"
                          "Head,Avatar.Head.001,true,avatar/head_smile,\n"
                          "Head,Avatar.Head.smile,true,avatar/head_other,\n"
                          "Hair,Avatar.Hair.Challenge.004,false,avatar/hair_bun,\n"));
    AvatarsConfig avatars;
    ASSERT_TRUE(TableRow::ReadAll(file, [&](TableRow& row) { avatars.ReadPiece(row); }));
    EXPECT_TRUE(LogCapture::Contains("\"Avatar.Head.smile\" has no number"));
    ASSERT_EQ(avatars.FindConfig(Head)->parts.size(), 1U);
    EXPECT_EQ(avatars.FindConfig(Hair)->parts.at(0).GetNumericId(), 1004);

    // No head has number 7, so the start piece stands in for it. Hair has no start piece to fall
    // back on.
    EXPECT_EQ(avatars.FindConfig(Head)->FindSprite(7), "avatar/head_smile");
    EXPECT_EQ(avatars.FindConfig(Hair)->FindSprite(7), "");
    // The row leaves the preview column blank, so the normal sprite serves as the preview.
    EXPECT_EQ(avatars.FindConfig(Hair)->FindPreviewSprite("Avatar.Hair.Challenge.004"),
              "avatar/hair_bun");
    // A layer without rows has no entry at all, so callers get a null pointer and not an empty
    // list.
    EXPECT_EQ(avatars.FindConfig(Body), nullptr);
}

}  // namespace
}  // namespace vusk::test
