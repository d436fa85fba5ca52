/*
 * Plays fades and shows loading screens at the press of a button. Both classes collect their
 * targets in Awake and publish the object names in Start, in the same order, so the index given to
 * choose leads to the target with that label.
 */
#include "core/scenes/ScenePreviews.h"

#include "core/scenes/FadeCanvas.h"
#include "core/scenes/LoadingScreen.h"
#include "foundation/util/CollectionExtensions.h"
#include "foundation/util/CommonExtensions.h"

namespace vusk {
namespace {

template <class T>
QStringList ObjectNames(const std::vector<T*>& objects) {
    QStringList names;
    for (const T* object : objects) names.append(object->objectName());
    return names;
}

}  // namespace

void PreviewFades::Awake() {
    fadeCanvases = FindAllBelow<FadeCanvas>(*this);
}

void PreviewFades::Start() {
    Publish(labels, ObjectNames(fadeCanvases));
}

void PreviewFades::choose(int index) {
    // A null result plays nothing. The cover opens again only after it has closed, so with the
    // default of 0.5 s a press takes a little over one second.
    if (FadeCanvas* fade = CommonExtensions::GetSafe(fadeCanvases, index))
        fade->FadeIn(fadeDuration, [this, fade] { fade->FadeOut(fadeDuration); });
}

void PreviewLoadingScreens::Awake() {
    loadingScreens = FindAllBelow<LoadingScreen>(*this);
    HideAll();
}

void PreviewLoadingScreens::Start() {
    Publish(labels, ObjectNames(loadingScreens));
}

void PreviewLoadingScreens::choose(int index) {
    // The previous choice is hidden first, so that screens don't pile up.
    HideAll();
    CommonExtensions::SetActiveSafe(CommonExtensions::GetSafe(loadingScreens, index), true);
}

void PreviewLoadingScreens::HideAll() {
    CommonExtensions::SetObjectsActive(loadingScreens, 0);
}

}  // namespace vusk

#include "moc_ScenePreviews.cpp"
