/*
 * Runs the loading screens in a started game and alone on a stage, checking which text and which
 * layout they show. The first two tests follow the player id and the tips through the first second
 * of a launch, so the short run times between the checks matter. The last one needs no game and
 * switches a single screen between its view states.
 */
#include <gmock/gmock.h>

#include <QLocale>
#include <QScopeGuard>
#include <algorithm>

#include "backend/account/IPlayerManager.h"
#include "core/scenes/MultiSceneController.h"
#include "core/scenes/VuskIngameLoadingScreen.h"
#include "core/scenes/VuskTitleLoadingScreen.h"
#include "platform/toolkit/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

TEST(LoadingScreenTest, TheTitleScreenShowsThePlayerIdFromTheLoginOn) {
    TestGame game;
    game.Launch();
    const auto shownId = [] {
        return VuskTitleLoadingScreen::Instance()
            ->property("textPlayerId")
            .toString()
            .toStdString();
    };
    // Straight after the launch there is no id yet, so the label must be empty rather than show a
    // bare prefix.
    EXPECT_EQ(shownId(), "");

    game.Run(0.3);
    game.Screenshot("boot_fade");
    game.Run(0.5);
    EXPECT_EQ(shownId(), "Player Id: " + game.Get<IPlayerManager>().PlayerMasterId());

    int number = 0;
    for (LoadingScreen* screen : FindInScene<MultiSceneController>()->LoadingScreens()) {
        screen->SetActive(true);
        // The rising z puts each screen above the ones activated before it, so the screenshot
        // shows the newest. The language changes after the first picture, so "boot_1" precedes the
        // switch and later pictures follow it.
        screen->setZ(++number);
        game.Screenshot(fmt::format("boot_{}", number));
        Localization::SetCurrentLanguage("German");
    }
    EXPECT_EQ(shownId(), "Spieler-ID: " + game.Get<IPlayerManager>().PlayerMasterId());
    // A quoted key with this prefix in the log would point to a loading text that was not
    // resolved.
    EXPECT_FALSE(LogCapture::Contains("\"Loading/"));
}

/// A German device, before its save game is loaded and names the player's language.
TEST(LoadingScreenTest, AGermanDeviceSeesItsStartInGermanFromTheFirstFrame) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale is global to the process and would leak into later tests. Since `game` is
    // declared after this guard, it is destroyed first and sees the German locale to its end.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    TestGame game;
    game.device.cultureName = "de-DE";
    game.Launch();
    const std::vector<std::string> tips = {"Loading/TipStations", "Loading/TipPatrols",
                                           "Loading/TipAway"};
    // Accepts any of the three tips, so the result does not depend on which one the screen picks.
    const auto seesTipIn = [&](const char* language) {
        return std::ranges::any_of(tips, [&](const std::string& tip) {
            return game.Sees(Localization::Translate(tip, {}, language));
        });
    };
    game.Step(1);
    EXPECT_TRUE(seesTipIn("German"));
    EXPECT_FALSE(seesTipIn("English"));
    game.Run(0.8);
    EXPECT_TRUE(game.Sees("Spieler-ID: " + game.Get<IPlayerManager>().PlayerMasterId()));
    EXPECT_FALSE(game.Sees("Player Id: " + game.Get<IPlayerManager>().PlayerMasterId()));
    game.Screenshot("boot-de");
}

TEST(LoadingScreenTest, TheIngameScreenShowsOneLayoutAtATime) {
    TestStage stage;
    // The cast to a reference throws if the markup creates another type, which ends the test here.
    auto& screen = dynamic_cast<VuskIngameLoadingScreen&>(stage.Show(
        "VuskIngameLoadingScreenTemplate { viewState: VuskIngameLoadingScreen.Highscores }"));
    const auto isShown = [&screen](const char* layout) {
        return screen.property(layout).value<QQuickItem*>()->isVisible();
    };
    EXPECT_TRUE(isShown("goHighscores") && !isShown("goGeneral"));
    stage.Screenshot("loading_highscores");

    screen.SetViewState(VuskIngameLoadingScreen::General);
    EXPECT_TRUE(isShown("goGeneral") && !isShown("goHighscores"));
}

}  // namespace
}  // namespace vusk::test
