/*
 * Drives the scene loader through loading, covering, changing to the game and unloading, with stub
 * scenes in place of the real ones. The fixture collects scene loads and loader events in one list
 * of strings, so a single comparison proves both what happened and in which order. Timed steps of
 * the stage move fades and loading forward. The preview items for screens and fades are tested at
 * the end without the fixture.
 */
#include <gmock/gmock.h>

#include "core/scenes/FadeCanvas.h"
#include "core/scenes/LoadingScreen.h"
#include "core/scenes/MultiSceneController.h"
#include "core/scenes/ScenePreviews.h"
#include "core/scenes/UnloadScenes.h"
#include "platform/toolkit/Pressable.h"
#include "platform/toolkit/SceneManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

// Being an `Owner` lets the fixture pass itself as the subscriber for the loader's events.
struct MultiSceneControllerTest : testing::Test, Owner {
    MultiSceneControllerTest() {
        stage.Services().BindInstance(scenes);
        for (const char* name : {"Map", "Main"})
            scenes.Define({name, [this, name](Scene& scene) {
                               // Each load spawns one object and keeps a handle to it, so a test
                               // can tell from the handle whether the scene's content still
                               // exists.
                               lastObject = &scene.Spawn<Behaviour>();
                               events.emplace_back(name);
                           }});
    }

    MultiSceneController& Boot(const std::string& options) {
        auto& loader = dynamic_cast<MultiSceneController&>(stage.Show(
            "MultiSceneController { LoadingScreen {} LoadingScreen {} " + options + " }"));
        // The empty name in the middle must be skipped without an event or an error. Callers may
        // still change this list after `Boot` returns, as long as loading has not begun.
        loader.controllerScenes = {{"Map"}, {""}, {"Main"}};
        loader.activateAfterLoad = {"Main"};
        loader.OnAllScenesLoaded.Subscribe(this, [this] { events.emplace_back("loaded"); });
        loader.OnFadeOutFinished.Subscribe(this, [this] { events.emplace_back("uncovered"); });
        return loader;
    }

    static auto ShownScreens(MultiSceneController& loader) {
        return std::ranges::count_if(loader.LoadingScreens(), &LoadingScreen::IsActive);
    }

    // The range of the fade image is 0 when the view is clear and 1 when it is fully covered.
    static float Cover(MultiSceneController& loader) {
        return FindBelow<FadeImage>(*loader.GetFadeCanvas())->Range();
    }

    TestStage stage;
    SceneManager scenes;
    std::vector<std::string> events;
    Handle<Behaviour> lastObject;
};

TEST_F(MultiSceneControllerTest, LoadsBehindAScreenAndChangesToTheGameUnderCover) {
    auto& loader = Boot("minLoadingTimeSeconds: 3; defaultFadeCanvas: FadeCanvasTemplate {}");
    stage.Run(0.4);
    // After 0.4 seconds the opening fade is still under way, so neither a scene nor a loading
    // screen may have appeared.
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_EQ(ShownScreens(loader), 0);

    stage.Run(1);
    EXPECT_THAT(events, ElementsAre("Map", "Main", "loaded"));
    EXPECT_EQ(ShownScreens(loader), 1);

    loader.ChangeToGame();
    // The stage has now run 0.4 + 1 + 1.5 = 2.9 seconds, just short of the three-second minimum.
    // Although the scenes are loaded and the change was requested, the screen must still be in
    // view.
    stage.Run(1.5);
    EXPECT_EQ(Cover(loader), 0);
    // Stops at the moment the screen disappears, because the cover must be complete exactly then;
    // a fixed wait could miss it.
    ASSERT_TRUE(stage.RunUntil([&] { return ShownScreens(loader) == 0; }, 1));
    EXPECT_EQ(Cover(loader), 1);
    EXPECT_EQ(scenes.ActiveScene(), "Main");

    stage.Run(0.6);
    EXPECT_EQ(events.back(), "uncovered");
    EXPECT_FALSE(loader.GetFadeCanvas()->IsActive());

    // A second change with everything loaded must run its fade and report the end again.
    loader.ChangeToGame();
    stage.Run(1.2);
    EXPECT_EQ(std::ranges::count(events, "uncovered"), 2);
}

TEST_F(MultiSceneControllerTest, WithoutFadesScenesLoadOneAFrameAndUnknownOnesArePassedOver) {
    auto& loader = Boot("loadScenesAsync: false; loadOnStart: false; minLoadingTimeSeconds: 0");
    loader.controllerScenes.push_back({"Unknown"});
    stage.Step(2);
    loader.LoadScenes();
    // With asynchronous loading off, the first scene is loaded inside the call itself and the rest
    // follow in later frames.
    EXPECT_THAT(events, ElementsAre("Map"));
    stage.Step(3);
    // The one error belongs to "Unknown"; the empty name adds none, and "loaded" is still raised.
    EXPECT_EQ(LogCapture::Errors().size(), 1);

    loader.ChangeToGame();
    // Without a fade the screen goes within the call, and no "uncovered" event follows.
    EXPECT_EQ(ShownScreens(loader), 0);
    EXPECT_THAT(events, ElementsAre("Map", "Main", "loaded"));
}

TEST_F(MultiSceneControllerTest, AnEmptyListIsLoadedWithinTheCall) {
    auto& loader = Boot(
        "loadOnStart: false; initialTransitionMode: MultiSceneController.NoFade; "
        "FadeCanvasTemplate {}");
    loader.controllerScenes.clear();
    loader.LoadScenes();
    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_EQ(Cover(loader), 0);
}

TEST_F(MultiSceneControllerTest, UnloadingGoesOnPastASceneThatIsNotLoaded) {
    // Only "Main" is loaded, so the first entry to unload fails. The handle must still be empty
    // afterwards, which shows that the list was worked through to its last entry.
    scenes.LoadScene("Main");
    Spawn<UnloadScenes>().unloadScenes = {{"Map"}, {""}, {"Main"}};
    stage.Step();
    EXPECT_FALSE(lastObject);
    EXPECT_THAT(LogCapture::Errors(),
                ElementsAre(testing::StartsWith("Failed to unload scene Map")));
}

TEST(ScenePreviewsTest, ShowTheChosenScreenAloneAndPlayTheChosenFade) {
    TestStage stage;
    QQuickItem& root = stage.Show(R"(Item {
        anchors.fill: parent
        PreviewLoadingScreens {
            anchors.fill: parent
            LoadingScreen { objectName: "Day" }
            LoadingScreen { objectName: "Night" }
            PreviewMenu {}
        }
        PreviewFades { anchors.fill: parent; FadeCanvasTemplate {} }
    })");
    stage.Step(2);
    auto& screens = *FindBelow<PreviewLoadingScreens>(root);
    const auto buttons = FindAllBelow<Pressable>(screens);
    ASSERT_EQ(buttons.size(), 2);
    // Clicks both buttons in turn, so the second choice must also hide the screen shown by the
    // first.
    for (Pressable* button : buttons) button->InvokeClick();
    EXPECT_FALSE(screens.childItems()[0]->isVisible());
    EXPECT_TRUE(screens.childItems()[1]->isVisible());

    const FadeImage& cover = *FindBelow<FadeImage>(root);
    FindBelow<PreviewFades>(root)->choose(0);
    // The two waits must stay in this order: the fade first has to close fully, and only then does
    // a range of 0 prove that it opened again.
    EXPECT_TRUE(stage.RunUntil([&] { return cover.Range() == 1; }, 1));
    EXPECT_TRUE(stage.RunUntil([&] { return cover.Range() == 0; }, 1));
}

}  // namespace
}  // namespace vusk::test
