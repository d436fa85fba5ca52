#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/net/Json.h"

namespace vusk {

/// Settings that belong to the device rather than to the save game. Changes are written with the
/// next tick, all at once.
class LocalSettingsCache {
public:
    struct Data {
        bool exampleValue = false;

        void MapJson(JsonFields& field);
    };

    static constexpr std::string_view Filename = "localSettingsCache.json";

    void Initialize();
    void Tick();

    /// Null until it is initialised.
    const Data* Cache() const { return cache.get(); }
    void Apply(const std::function<void(Data&)>& callback);

private:
    std::unique_ptr<Data> cache;
    bool requestSaveNextTick = false;
};

}  // namespace vusk
