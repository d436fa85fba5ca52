/*
 * Plays the main screen as a user does: tests tap items or texts, let simulated time pass and then
 * compare the scene, the navigation graph and the saved state. The fixture starts the game, and
 * the tests read its services through Get and its save data through Saved. Most steps need a Wait
 * after them, because the screen changes over the frames that follow an input.
 */
#include "map/geo/MapMath.h"
#include "map/view/AbstractMapController.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "progression/achievements/AchievementController.h"
#include "screens/main/ViewNodes.h"
#include "tests/screens/main/MainViewFixture.h"
#include "world/bonuses/PrioCallController.h"

namespace vusk::test {
namespace {

using MainViewTest = MainViewFixture;

TEST_F(MainViewTest, AReturningPlayerArrivesAboveTheFirstBuilding) {
    // The map is left 3000 away from where the building will stand, so a view within 3 of it after
    // the restart cannot be left over from before.
    Get<SlippyMap>().SetCenter(At(3000, 0));
    Building().SetCoords(At(100, 50));
    Restart();
    WaitForMap();
    Wait(1);
    EXPECT_LT(MapMath::Distance(FindInScene<AbstractMapController>()->GetPosition(), At(100, 50)),
              3);
    EXPECT_FLOAT_EQ(Get<IVuskMap>().Zoom(), 16);
    Screenshot("main-map");

    Hub().SetLanguage("German");
    BuyBuilding(BuildingType::Hospital);
    Wait();
    Screenshot("main-map-de");
}

TEST_F(MainViewTest, EachButtonLeadsToItsViewAndTheBackKeyReturns) {
    // The shop opens on the due free bundle, and would offer an account there once.
    Saved().isOptionalRegistrationHintShown = true;
    const auto caption = [this](const char* term) {
        return FindText(Localization::Translate(term));
    };
    const std::pair<QQuickItem*, std::string_view> buttons[] = {
        {FindItem("profile"), ViewNodes::Avatar},
        {FindItem("settings"), ViewNodes::Settings},
        {FindItem("credit"), ViewNodes::Settings},
        {caption("MainView/Shop"), ViewNodes::Shop},
        {caption("MainView/Manager"), ViewNodes::Manager},
        {caption("MainView/Mastery"), ViewNodes::Mastery},
        {caption("MainView/League"), ViewNodes::Highscores},
    };
    // Each pass starts from the main view. The ASSERT therefore ends the test when the way back
    // fails, since the next button would otherwise be tapped from inside a submenu.
    for (const auto& [button, node] : buttons) {
        Tap(button);
        Wait();
        EXPECT_EQ(Get<NavigationGraph>().ActiveNode(), node);
        PressBack();
        Wait();
        ASSERT_FALSE(View().IsInSubmenu()) << node;
    }
}

TEST_F(MainViewTest, GoingToTheBackgroundUploadsTheGame) {
    // A single-precision sum would no longer grow from here.
    constexpr double PlayedSeconds = 1e6;
    // Near 1e6 neighbouring floats lie 0.0625 apart, so adding a frame of less than about 0.03 s
    // would be rounded away. The two seconds waited below would then be missing from the uploaded
    // total.
    Saved().totalGameTime = PlayedSeconds;
    const int sessions = Saved().sessionCount;
    Wait(2);
    int resumes = 0;
    Owner listener;
    Hub().OnAppResume.Subscribe(&listener, [&] { ++resumes; });
    StayAway(TimeSpan::FromMinutes(1));
    Wait();
    EXPECT_EQ(resumes, 1);
    Kill();

    // The second phone shares the server and the device identifier with the first, which is killed
    // by now. A minute in the background and this new start together add just one session.
    TestGame otherPhone(server);
    otherPhone.device.identifier = device.identifier;
    otherPhone.Play();
    EXPECT_EQ(otherPhone.Saved().buildings.size(), 1);
    EXPECT_EQ(otherPhone.Saved().sessionCount, sessions + 1);
    EXPECT_NEAR(otherPhone.Saved().totalGameTime, PlayedSeconds + 2, 0.5);
}

TEST_F(MainViewTest, AnUnknownPendingAchievementIsPassedOver) {
    // An old save game may hold an achievement that no longer exists.
    Saved().pendingAchievements.push_back(AchievementTask::StartXNewAreas);
    Saved().pendingAchievementRewards.push_back({AchievementTask::StartXNewAreas, 0});
    Get<AchievementController>().Increment(AchievementTask::ResolveXHotspots, 1);
    Wait(1);
    EXPECT_TRUE(Sees("Crisis manager"));
    EXPECT_EQ(Saved().pendingAchievements.size(), 1);
}

TEST_F(MainViewTest, ThePhoneShowsOnlyWhileItRings) {
    EXPECT_FALSE(FindItem("phone"));
    // Longer frames shorten the search for a call: 3600 seconds at 0.3 each are 12000 steps at
    // most.
    frameSeconds = 0.3;
    auto& calls = Get<PrioCallController>();
    ASSERT_TRUE(RunUntil([&] { return calls.HasActivePrioCall(); }, 3600));
    EXPECT_TRUE(FindItem("phone"));
    Screenshot("main-phone");
    calls.MakeRegularCall();
    // No time passes after the call is made, so the button has to vanish at once.
    EXPECT_FALSE(FindItem("phone"));
}

}  // namespace
}  // namespace vusk::test
