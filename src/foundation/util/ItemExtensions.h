#pragma once

#include <functional>

#include "foundation/util/CommonExtensions.h"
#include "platform/base/Vectors.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Widget.h"

/// Small deeds on items. A screen point is in canvas pixels from the bottom left corner, y up.
namespace vusk::CommonExtensions {

/// The children stay in view until the end of the frame; `DestroyChildren` hides them at once.
void DestroyAllChildren(QQuickItem& parent, const QQuickItem* except = nullptr);

/// Starts an animation by calling the function or signal of that name that a template declares.
void SetTriggerSafe(QObject* animator, const char* trigger);

/// Puts the item's transform origin on the point. Its parent must cover the canvas.
void SetPosition(QQuickItem& item, Vector2d screenPosition);

/// Copies position, rotation and scale.
void CopyTransform(QQuickItem& item, const QQuickItem& copyFrom);

}  // namespace vusk::CommonExtensions

/// Lookups and calls that do nothing when their target is missing.
namespace vusk::VuskExtensions {

using CommonExtensions::SetActiveSafe;

/// Looks in the scene while the cache is empty or its object destroyed.
template <class T>
T* FindIfNull(Handle<T>& cache, Inactive inactive = Inactive::Skip) {
    if (!cache) cache = FindInScene<T>(inactive);
    return cache;
}

/// The same for the first `T` at or below `component`.
template <class T>
T* GetComponentIfNull(QQuickItem& component, Handle<T>& cache) {
    if (!cache) cache = FindBelow<T>(component);
    return cache;
}

/// Sets the "color" of each item of the list.
template <class Items>
void SetColor(const Items& images, Color color) {
    for (const auto& image : images) image->setProperty("color", ToQt(color));
}

/// Places the item over a point of the world, as the camera sees it.
template <class Camera>
void SetAnchoredPosition(QQuickItem& item, Vector3 worldPoint, const Camera& referenceCam) {
    const Vector3 point = referenceCam.WorldToScreenPoint(worldPoint);
    CommonExtensions::SetPosition(item, {point.x, point.y});
}

/// `button` is a `VuskButton`, or null.
template <class Button, class Listener, class Callback>
void AddOnClickListenerSafe(const Button& button, Listener* owner, Callback callback) {
    if (button) button->AddOnClickListener(owner, std::move(callback));
}

inline void StopCoroutineIfNotNull(const RoutineHandle& routine) {
    routine.Stop();
}

/// Runs `CoroutineTools::FromToLerpCoroutineGameTime` on the host.
RoutineHandle LerpFromToGameTime(Behaviour& host, float from, float to, float duration,
                                 float startDelay, std::function<void(float)> update,
                                 std::function<void()> onFinish = {});

}  // namespace vusk::VuskExtensions
