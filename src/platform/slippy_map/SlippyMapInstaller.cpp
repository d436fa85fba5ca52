/*
 * Registers the map's services with the container; the tile file cache goes through a factory
 * because its constructor needs a folder within the profile.
 */
#include "platform/slippy_map/SlippyMapInstaller.h"

#include "platform/device/ProfileFiles.h"
#include "platform/engine/ServiceContainer.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/RasterTiles.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/TileFileCache.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/slippy_map/VectorTileLoader.h"

namespace vusk {

void InstallSlippyMap(ServiceContainer& services) {
    services.Bind<SlippyMap>();
    services.Bind<MapCamera>();
    services.Bind<TileSetControl>();
    // Before `RasterTiles`, so that it outlives the workers that write to it.
    services.BindFactory<TileFileCache>([&services] {
        // The path is looked up when the factory runs, not at installation. The container is
        // captured by reference, so it must still exist then.
        return std::make_shared<TileFileCache>(
            services.Get<ProfileFiles>().PathOf("TileCache/Raster"));
    });
    services.Bind<RasterTiles>();
    services.Bind<VectorTileLoader>();
}

}  // namespace vusk
