#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

/// What one loader has put into the game. Unloading the scene destroys all of it.
class Scene {
public:
    /// Creates the template of that name ("MainView") on a layer of the stage.
    QQuickItem* Create(std::string_view name, Layer layer);

    template <std::derived_from<Behaviour> T, class... Args>
    T& Spawn(Args&&... arguments) {
        T& behaviour = vusk::Spawn<T>(std::forward<Args>(arguments)...);
        behaviours.emplace_back(&behaviour);
        return behaviour;
    }

    void DestroyObjects();

private:
    Inject<Stage> stage;

    std::vector<QPointer<QQuickItem>> items;
    std::vector<Handle<Behaviour>> behaviours;
};

/// A scene's name, and the loader that fills it.
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> load;
};

/// Loads scenes by name, each in addition to those that are there.
class SceneManager : public Owner {
public:
    struct LoadOperation {
        bool isDone = false;
    };

    /// Replaces an earlier definition of that name.
    void Define(SceneDefinition scene);

    /// An unknown scene is logged and loads nothing.
    void LoadScene(std::string_view name);
    /// The loader runs at the start of the next frame. An unknown scene is logged and gives null.
    std::shared_ptr<const LoadOperation> LoadSceneAsync(std::string_view name);
    /// The objects go at the end of the frame. Fails for a scene that is not loaded.
    Result<> UnloadSceneAsync(std::string_view name);

    bool IsLoaded(std::string_view name) const { return loaded.contains(name); }

    /// The scene that the player is in; empty while that is the boot scene.
    const std::string& ActiveScene() const { return activeScene; }
    /// A scene that is not loaded is logged and changes nothing.
    void SetActiveScene(std::string_view name);

private:
    bool CheckDefined(std::string_view name) const;

    std::map<std::string, std::function<void(Scene&)>, std::less<>> loaders;
    std::map<std::string, Scene, std::less<>> loaded;
    std::string activeScene;
};

}  // namespace vusk
