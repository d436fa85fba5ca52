#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class DiskController;
class TileFileCache;

/// Keeps the map's tiles off the disk while their cache could still fill all the space that is
/// left.
class CheckDiskOnlineMap final : public Behaviour {
public:
    void CheckCacheDiskSpace();

private:
    void Awake() override;

    Inject<DiskController> diskController;
    Inject<TileFileCache> tileCache;
};

}  // namespace vusk
