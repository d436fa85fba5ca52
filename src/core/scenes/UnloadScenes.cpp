/*
 * Asks the SceneManager to unload each listed scene in turn.
 */
#include "core/scenes/UnloadScenes.h"

#include "platform/base/Log.h"
#include "platform/toolkit/SceneManager.h"

namespace vusk {

void UnloadScenes::Start() {
    if (unloadOnStart) Unload();
}

void UnloadScenes::Unload() {
    // Empty paths are already filtered out. A scene that fails to unload is logged, and the loop
    // goes on with the next.
    for (const std::string& name : PathsOf(unloadScenes))
        if (const auto unloaded = sceneManager->UnloadSceneAsync(name); !unloaded)
            Log::Error(
                "Failed to unload scene {} with ArgumentException because it isn't loaded. "
                "Exception: {}",
                name, unloaded.Error());
}

}  // namespace vusk
