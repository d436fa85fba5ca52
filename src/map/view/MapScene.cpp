/*
 * Fills the given scene with a surface and a credit object, each on its own layer, then spawns the
 * five behaviours that run the map, keeping no reference to them.
 */
#include "map/view/MapScene.h"

#include "map/view/CameraController.h"
#include "map/view/DynamicFogDistance.h"
#include "map/view/OnlineMapController.h"
#include "map/view/VuskAdjustOnlineMapToScreen.h"
#include "map/view/VuskOnlineMapsInertia.h"
#include "platform/toolkit/SceneManager.h"

namespace vusk {

void LoadMapScene(Scene& scene) {
    scene.Create("MapSurface", Layer::Map);
    scene.Create("MapCredit", Layer::Markers);
    scene.Spawn<CameraController>();
    scene.Spawn<VuskAdjustOnlineMapToScreen>();
    scene.Spawn<OnlineMapController>();
    scene.Spawn<VuskOnlineMapsInertia>();
    scene.Spawn<DynamicFogDistance>();
}

}  // namespace vusk
