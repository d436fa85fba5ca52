/*
 * Holds one settings object in memory and mirrors it to a file through `CacheToDisk`. `Initialize`
 * loads it or falls back to defaults, `Apply` edits it in place and raises a flag, and `Tick`
 * writes it when the flag is up.
 */
#include "state/saving/LocalSettingsCache.h"

#include <utility>

#include "state/saving/CacheToDisk.h"

namespace vusk {

void LocalSettingsCache::Data::MapJson(JsonFields& field) {
    field("exampleValue", exampleValue);
}

void LocalSettingsCache::Initialize() {
    const auto stored = CacheToDisk::Load<Data>(Filename);
    if (!stored) Log::Info("Cache was null. Creating new object.");
    cache = std::make_unique<Data>(stored.value_or(Data{}));
}

void LocalSettingsCache::Tick() {
    // Reading the flag also lowers it, so several changes between two ticks cost one write.
    if (!std::exchange(requestSaveNextTick, false)) return;
    Log::Info("Save local cache settings to {}", Filename);
    CacheToDisk::Save(*cache, Filename);
}

void LocalSettingsCache::Apply(const std::function<void(Data&)>& callback) {
    if (!cache) {
        Log::Error(
            "Cache was null. Not properly initialized yet? Setting default object as fallback");
        cache = std::make_unique<Data>();
    }
    if (callback) callback(*cache);
    requestSaveNextTick = true;
}

}  // namespace vusk
