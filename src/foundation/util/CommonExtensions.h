#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Behaviour.h"

/// Delayed calls, and calls that do nothing when their target is missing. The rest of the family is
/// in "CollectionExtensions.h", "ItemExtensions.h", "NumberExtensions.h", "RandomExtensions.h",
/// "SequenceExtensions.h" and "TextExtensions.h".
namespace vusk::CommonExtensions {

// A delayed call belongs to its host: it is dropped when the host is deactivated or destroyed.

/// Waits on game time. The action runs in a later frame, even for 0 seconds.
RoutineHandle InvokeDelayedBySeconds(Behaviour& host, std::function<void()> action, double seconds);
RoutineHandle InvokeDelayedBySecondsRealtime(Behaviour& host, std::function<void()> action,
                                             double seconds);
/// With 0 frames or less the action runs inside the call.
void InvokeDelayedByFrames(Behaviour& host, std::function<void()> action, int frames = 1);

/// An empty callback answers the default value of its result.
template <class Answer, class... Parameters, class... Args>
Answer InvokeSafe(const std::function<Answer(Parameters...)>& callback, Args&&... arguments) {
    return callback ? callback(std::forward<Args>(arguments)...) : Answer();
}

/// `object` is a pointer or handle to a behaviour or to any item; it may be null.
template <class Pointer>
void SetActiveSafe(const Pointer& object, bool value) {
    if (!object) return;
    if constexpr (requires { object->SetActive(value); }) object->SetActive(value);
    else object->setVisible(value);
}

template <class Pointer>
void SetActiveIfNot(const Pointer& object, bool value) {
    if constexpr (requires { object->IsActiveAndEnabled(); }) {
        if (object && object->IsActiveAndEnabled() == value) return;
    }
    SetActiveSafe(object, value);  // An item itself ignores a visibility that it already has.
}

/// Activates the first `count` objects and deactivates the others.
template <class List>
void SetObjectsActive(const List& objects, int count) {
    int index = 0;
    for (const auto& object : objects) SetActiveSafe(object, index++ < count);
}

}  // namespace vusk::CommonExtensions
