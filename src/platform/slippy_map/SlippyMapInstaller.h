#pragma once

namespace vusk {

class ServiceContainer;

/// Binds the services that make up the map: `SlippyMap`, `MapCamera`, `TileSetControl`,
/// `RasterTiles`, `TileFileCache` and `VectorTileLoader`.
void InstallSlippyMap(ServiceContainer& services);

}  // namespace vusk
