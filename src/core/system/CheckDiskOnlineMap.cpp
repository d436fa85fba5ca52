/*
 * Compares what the tile cache may still grow by with the free space, once on waking and again
 * whenever `DiskController` raises `OnDiskCheck`, and switches the cache's use of files to match.
 */
#include "core/system/CheckDiskOnlineMap.h"

#include "core/system/DiskController.h"
#include "platform/base/Log.h"
#include "platform/slippy_map/TileFileCache.h"

namespace vusk {

void CheckDiskOnlineMap::Awake() {
    diskController->OnDiskCheck.Subscribe(this, &CheckDiskOnlineMap::CheckCacheDiskSpace);
    CheckCacheDiskSpace();
}

void CheckDiskOnlineMap::CheckCacheDiskSpace() {
    TileFileCache* cache = tileCache.Find();
    if (!cache) {
        Log::Info("[CheckDiskOnlineMap.CheckCacheDiskSpace]: No OnlineMapsCache Available!");
        return;
    }

    const double usedMegabytes =
        DiskController::ConvertBytesToMegabytes(static_cast<std::int64_t>(cache->SizeBytes()));
    // Only the growth still to come counts. With a limit of 500 and 100 used, 400 may follow: 401
    // MB free enables the files, exactly 400 disables them.
    const bool fits =
        cache->MaxSizeMegabytes() - usedMegabytes < DiskController::GetAvailableSpace();
    cache->SetUsesFiles(fits);
    Log::Info("[CheckDiskOnlineMap.CheckCacheDiskSpace]: {} Map Cache!",
              fits ? "Enabling" : "Disabling");
}

}  // namespace vusk
