#include "core/system/FrameRateController.h"

#include <algorithm>

#include "core/scenes/MultiSceneController.h"
#include "core/system/FramerateSetter.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"

namespace vusk {
namespace {

std::string NameOf(const Behaviour* behaviour) {
    if (!behaviour) return "";
    const auto* object = dynamic_cast<const QObject*>(behaviour);
    return object ? object->metaObject()->className() : typeid(*behaviour).name();
}

}  // namespace

void FrameRateController::Initialize() {
    vuskMap->OnChangePosition.Subscribe(this, [this] { isMapPositionChange = true; });
    if (auto* loader = FindInScene<MultiSceneController>())
        loader->OnAllScenesLoaded.Subscribe(this, &FrameRateController::OnAllScenesLoaded);
}

void FrameRateController::OnAllScenesLoaded() {
    // Placeholder: does not find the main view yet.
    allScenesLoaded = true;
}

void FrameRateController::Tick() {
    if (!allScenesLoaded) return;

    // Placeholder: scroll views, popups, touches and the main view are not asked yet.
    const bool isIdle = !isMapPositionChange;
    const bool isInSubmenu = false;
    SetIsHighFPS(!isIdle || !highFrameRateRequests.empty());
    SetIsAnimationUpdateRate(!isInSubmenu || !animationUpdateRateRequests.empty() || !isIdle);
    isMapPositionChange = false;
}

void FrameRateController::RequestAnimationUpdateRate(const Behaviour* behaviour, bool value,
                                                     FrameRateRequest request) {
    if (request != FrameRateRequest::HighFrameRate)
        SetRequest(behaviour, animationUpdateRateRequests, value);
    if (request != FrameRateRequest::AnimationUpdateRate)
        SetRequest(behaviour, highFrameRateRequests, value);
}

void FrameRateController::SetRequest(const Behaviour* behaviour, Requests& requests, bool value) {
    const Lifetime key = behaviour ? behaviour->GetLifetime() : Lifetime{};
    const auto held = std::ranges::find(requests, key);
    if (value) {
        if (held == requests.end()) requests.push_back(key);
        else Log::Warning("Already requested same state for {}", NameOf(behaviour));
    } else {
        if (held != requests.end()) requests.erase(held);
        else Log::Warning("Does not contain state for {}", NameOf(behaviour));
    }
}

void FrameRateController::SetIsHighFPS(bool value) {
    if (isHighFPS == value) return;
    FramerateSetter::SetTarget(value ? FrameRate::High : FrameRate::Default);
    isHighFPS = value;
}

void FrameRateController::SetIsAnimationUpdateRate(bool value) {
    using enum FramerateSetter::UpdateInterval;
    if (isAnimationUpdateRate == value) return;
    FramerateSetter::SetInterval(value ? DefaultUpdate : LowUpdate);
    isAnimationUpdateRate = value;
}

}  // namespace vusk
