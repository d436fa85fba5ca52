/*
 * Describes the game's scenes, each as a name with a function that fills it, and creates the boot
 * scene whose controller loads them. CreateBootScene hands each definition to the SceneManager and
 * queues its name in the controller, so the load order is the order of the list. No scene is
 * filled while the list is being built; the functions are only passed on.
 */
#include "core/scenes/GameScenes.h"

#include "core/scenes/MultiSceneController.h"
#include "core/system/CheckDiskOnlineMap.h"
#include "map/areas/PlaceAreasGridPreview.h"
#include "map/view/MapScene.h"
#include "platform/base/Log.h"
#include "platform/toolkit/SceneManager.h"
#include "tutorial/AreasTutorialController.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/labels/LabelFactory.h"

namespace vusk {
namespace {

// Shared by the definition below and by activateAfterLoad, which have to name the same scene.
constexpr const char* MainScene = "Main";

/// The game's scenes, in the order in which they load, one a frame. All that a service looks up
/// once the scenes are loaded belongs in one of them.
std::vector<SceneDefinition> GameScenes() {
    return {
        {"Map",
         [](Scene& scene) {
             LoadMapScene(scene);
             scene.Spawn<CheckDiskOnlineMap>();
         }},

        {"Canvases",
         [](Scene& scene) { scene.Spawn<LabelFactory>(scene.Spawn<LabelSpawnRoots>()); }},

        {"Commands",
         [](Scene& scene) {
             scene.Create("OperationCanvas", Layer::Overlays);
             scene.Create("HotspotCanvas", Layer::Overlays);
         }},

        {"LoadingHint", [](Scene& scene) { scene.Create("CanvasLoadingHint", Layer::Overlays); }},

        {MainScene,
         [](Scene& scene) {
             for (const char* view : {"MainView", "ShopView", "SettingsView", "AvatarView",
                                      "MasteryView", "ManagerView", "HighscoreView", "CheatView"})
                 scene.Create(view, Layer::Views);
             scene.Create("LoadingOverlays", Layer::Overlays);
             scene.Spawn<PlaceAreasGridPreview>();
         }},

        {"Tutorials",
         [](Scene& scene) {
             scene.Spawn<Tutorial3Controller>();
             scene.Spawn<MasteryTutorial2Controller>();
             scene.Spawn<AvatarTutorialController>();
             scene.Spawn<HotspotTutorialController>();
             scene.Spawn<AreasTutorialController>();
         }},
    };
}

}  // namespace

void CreateBootScene() {
    const Inject<Stage> stage;
    const Inject<SceneManager> sceneManager;

    // Without this controller nothing would load the scenes queued below, so a failure to create
    // it is fatal.
    auto* loader = stage->Create<MultiSceneController>(stage->GetLayer(Layer::Loading), "Boot");
    if (!loader) Log::Fatal("The boot scene cannot be created");
    // The list is a temporary that lives until the loop ends. The reference is not const, so that
    // each entry can be moved out.
    for (SceneDefinition& scene : GameScenes()) {
        // The name has to be copied before the next statement moves the scene away.
        loader->controllerScenes.push_back({scene.name});
        sceneManager->Define(std::move(scene));
    }
    // The main scene is named explicitly because it is not the last one to load: the tutorials
    // come after it.
    loader->activateAfterLoad = SimpleScene{MainScene};
}

}  // namespace vusk
