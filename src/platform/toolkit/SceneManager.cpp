/*
 * Keeps loaders by scene name and runs each on a Scene record, which remembers the items and
 * behaviours made through it so that unloading can destroy them. Loading a scene that is already
 * loaded adds to the same record.
 */
#include "platform/toolkit/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

QQuickItem* Scene::Create(std::string_view name, Layer layer) {
    return items.emplace_back(stage->Create(name, stage->GetLayer(layer)));
}

void Scene::DestroyObjects() {
    for (const auto& item : items)
        if (item) DestroyItem(*item);
    for (const auto& behaviour : behaviours)
        if (behaviour) behaviour->Destroy();
}

void SceneManager::Define(SceneDefinition scene) {
    loaders[scene.name] = std::move(scene.load);
}

void SceneManager::LoadScene(std::string_view name) {
    // The record exists before the loader runs, so the loader can already make its own scene the
    // active one.
    if (CheckDefined(name)) loaders.find(name)->second(loaded[std::string(name)]);
}

std::shared_ptr<const SceneManager::LoadOperation> SceneManager::LoadSceneAsync(
    std::string_view name) {
    if (!CheckDefined(name)) return nullptr;
    auto operation = std::make_shared<LoadOperation>();
    // The name is copied, as the caller's view may be gone when the inbox runs this. The caller
    // watches isDone through the shared operation.
    Engine::Current().GetInbox()->Post(Guard(this, [this, operation, name = std::string(name)] {
        LoadScene(name);
        operation->isDone = true;
    }));
    return operation;
}

Result<> SceneManager::UnloadSceneAsync(std::string_view name) {
    const auto scene = loaded.find(name);
    if (scene == loaded.end()) return Failure{"no loaded scene has that name"};
    // The name may be a view of activeScene itself, so it must not be read after this line; the
    // iterator serves from here on.
    if (activeScene == name) activeScene.clear();
    scene->second.DestroyObjects();
    loaded.erase(scene);
    return {};
}

void SceneManager::SetActiveScene(std::string_view name) {
    if (IsLoaded(name)) activeScene = name;
    else Log::Error("Cannot activate the scene {}: it is not loaded", name);
}

bool SceneManager::CheckDefined(std::string_view name) const {
    if (loaders.contains(name)) return true;
    Log::Error("Cannot load the scene {}: there is none of that name", name);
    return false;
}

}  // namespace vusk
