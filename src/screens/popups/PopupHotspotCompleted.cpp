/*
 * Plays a sound when the popup starts and, once it has fully closed, inspects the matching hotspot
 * in the scene.
 */
#include "screens/popups/PopupHotspotCompleted.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "world/hotspots/SceneHotspot.h"

namespace vusk {

void PopupHotspotCompleted::Start() {
    audioController->Play(Clips::ChallengeComplete);
}

void PopupHotspotCompleted::OnHideFinished() {
    VuskPopup::OnHideFinished();
    // Nothing is inspected when the scene has no such hotspot.
    if (SceneHotspot* hotspot = gameController->FindSceneHotspot(playerHotspot.get()))
        hotspot->Inspect();
}

}  // namespace vusk

#include "moc_PopupHotspotCompleted.cpp"
