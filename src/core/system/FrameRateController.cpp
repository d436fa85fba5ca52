/*
 * Each tick gathers the signs of movement and the open requests and derives two separate switches
 * from them: the target frame rate and whether every frame is drawn. Changes are passed to
 * `FramerateSetter`. Nothing is decided until all scenes are loaded, but requests are accepted
 * before that and count from the first tick that decides.
 */
#include "core/system/FrameRateController.h"

#include <algorithm>

#include "core/scenes/MultiSceneController.h"
#include "core/system/FramerateSetter.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "ui/kit/TouchHelper.h"
#include "ui/kit/VUSKScrollView.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {
namespace {

std::string NameOf(const Behaviour* behaviour) {
    if (!behaviour) return "";
    const auto* object = dynamic_cast<const QObject*>(behaviour);
    return object ? object->metaObject()->className() : typeid(*behaviour).name();
}

}  // namespace

void FrameRateController::Initialize() {
    // The event only leaves a mark; `Tick` reads it and wipes it.
    vuskMap->OnChangePosition.Subscribe(this, [this] { isMapPositionChange = true; });
    if (auto* loader = FindInScene<MultiSceneController>())
        loader->OnAllScenesLoaded.Subscribe(this, &FrameRateController::OnAllScenesLoaded);
}

void FrameRateController::OnAllScenesLoaded() {
    mainView = FindInScene<MainView>();
    allScenesLoaded = true;
}

void FrameRateController::Tick() {
    if (!allScenesLoaded) return;

    const bool isMoving = VUSKScrollView::IsAnyScrolling() ||
                          VuskPopup::IsAnyShowOrHideAnimation() || isMapPositionChange;
    // Without a main view the map counts as visible, which keeps every frame drawn.
    const bool isMapOnScreen = !mainView || !mainView->IsInSubmenu();
    // A visible map or a touch alone does not raise the frame rate; both only keep every frame
    // drawn, through the call below.
    SetIsHighFPS(isMoving || !highFrameRateRequests.empty());
    SetIsAnimationUpdateRate(isMoving || isMapOnScreen || VuskPopup::IsAnyAnimatedPopup() ||
                             TouchHelper::IsTouching() || !animationUpdateRateRequests.empty());
    // Cleared only after use, so one map movement counts for one deciding tick, and a map that
    // stops moving lets the rate fall on the next.
    isMapPositionChange = false;
}

void FrameRateController::RequestAnimationUpdateRate(const Behaviour* behaviour, bool value,
                                                     FrameRateRequest request) {
    // The two tests exclude rather than select, so `HighFrameAndUpdateRate` passes both and is
    // entered in both lists.
    if (request != FrameRateRequest::HighFrameRate)
        SetRequest(behaviour, animationUpdateRateRequests, value);
    if (request != FrameRateRequest::AnimationUpdateRate)
        SetRequest(behaviour, highFrameRateRequests, value);
}

void FrameRateController::SetRequest(const Behaviour* behaviour, Requests& requests, bool value) {
    const Lifetime key = behaviour ? behaviour->GetLifetime() : Lifetime{};
    const auto held = std::ranges::find(requests, key);
    if (value) {
        // Requests are not counted. A behaviour that asks twice is held once, and a single
        // withdrawal ends it.
        if (held == requests.end()) requests.push_back(key);
        else Log::Warning("Already requested same state for {}", NameOf(behaviour));
    } else {
        if (held != requests.end()) requests.erase(held);
        else Log::Warning("Does not contain state for {}", NameOf(behaviour));
    }
}

void FrameRateController::SetIsHighFPS(bool value) {
    // `Tick` calls this constantly, so only a change reaches the engine's pacing. The field starts
    // as false, so a first call with false changes nothing.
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
