/*
 * Compares the canvas with the last size seen on each update and, when it differs, resizes the
 * tile map first and refits the camera second. Both steps read the stored screen size, so it is
 * written before them. The closing event tells `OnlineMapController` to take the new camera values
 * as its base.
 */
#include "map/view/VuskAdjustOnlineMapToScreen.h"

#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/Mercator.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

using Mercator::TilePixels;

void VuskAdjustOnlineMapToScreen::Update() {
    const QSize screen = stage->Canvas().size().toSize();
    if (screen == QSize(screenWidth, screenHeight)) return;
    screenWidth = screen.width();
    screenHeight = screen.height();
    ResizeMap();
    FitCamera();
}

void VuskAdjustOnlineMapToScreen::ResizeMap() {
    int width = InWholeTiles(screenWidth);
    int height = InWholeTiles(screenHeight);
    if (useMaxSide) width = height = std::max(width, height);
    const double unitsPerPixel = halfSize ? 2 : 1;
    control->size = {width, height, width * unitsPerPixel, height * unitsPerPixel};
}

// A partly covered tile counts as a whole one: without `halfSize`, and with tiles of 256 pixels,
// 1080 pixels give 4 + 1 tiles, or 1280 pixels.
int VuskAdjustOnlineMapToScreen::InWholeTiles(int pixels) const {
    const int covered = pixels / (halfSize ? 2 * TilePixels : TilePixels);
    return (covered + (pixels % TilePixels != 0 ? 1 : 0)) * TilePixels;
}

void VuskAdjustOnlineMapToScreen::FitCamera() {
    constexpr double DistancePerPixel = 0.8;
    const double height = screenHeight;
    camera->SetScreenSize({static_cast<double>(screenWidth), height});
    if (!adjustCameraSize) return;

    // A height of 1920 gives an orthographic size of 960 or a distance of 1536.
    if (camera->IsOrthographic()) camera->SetOrthographicSize(height / 2);
    else camera->SetDistance(height * DistancePerPixel);
    // Comes last, because listeners read the camera's new values.
    OnCameraFitted();
}

}  // namespace vusk
