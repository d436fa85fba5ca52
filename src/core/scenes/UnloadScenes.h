#pragma once

#include <vector>

#include "core/scenes/MultiScene.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class SceneManager;

/// Unloads a list of scenes when it starts, or when it is told to.
class UnloadScenes final : public Behaviour {
public:
    void Unload();

    std::vector<MultiScene> unloadScenes;
    bool unloadOnStart = true;

private:
    void Start() override;

    Inject<SceneManager> sceneManager;
};

}  // namespace vusk
