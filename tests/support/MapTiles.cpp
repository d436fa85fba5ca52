/*
 * Requests tiles, waits for the workers and runs a frame, round after round, until the tiles are
 * settled or 100 frames have run.
 */
#include "tests/support/MapTiles.h"

#include "platform/slippy_map/MapSurface.h"
#include "platform/slippy_map/RasterTiles.h"
#include "tests/support/ScreenDriver.h"

namespace vusk::test {

void LoadVisibleTiles(ScreenDriver& driver) {
    constexpr int MostFrames = 100;
    Engine& engine = driver.GetEngine();
    const Handle<MapSurface> surface = FindInScene<MapSurface>();
    if (!surface) return;

    auto& tiles = driver.Get<RasterTiles>();
    // The handle is tested again each round, in case a frame took the surface away.
    for (int frame = 0; surface && frame < MostFrames; ++frame) {
        surface->RequestTiles();
        if (tiles.IsSettled()) break;
        tiles.WaitForWorkers();
        engine.RunFrame();
    }
    if (surface) surface->Repaint();
}

}  // namespace vusk::test
