#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/net/Json.h"
#include "platform/slippy_map/TileService.h"

namespace vusk {

class HttpClient;
class Owner;

/// The map service's reverse geocoder, asked for addresses. It lies under the setting
/// "mapGeocodingHost", by default on the local server, and takes the key of the tiles.
class MapGeocoder {
public:
    /// Something larger that a feature lies in.
    struct Context {
        /// Begins with its kind, such as "place" or "region".
        std::string id;
        std::string text;
        std::string shortCode;

        void MapJson(JsonFields& field);
    };

    struct Feature {
        std::string text;
        /// The house number.
        std::string address;
        Vector2d center;
        /// From the smallest to the country.
        std::vector<Context> context;

        void MapJson(JsonFields& field);
    };

    /// The best match comes first. A failure is logged and gives no features.
    void Reverse(const Owner* owner, Vector2d coords, bool inEnglish,
                 std::function<void(const std::vector<Feature>&)> callback) const;

private:
    Inject<HttpClient> http;
    Inject<Settings> settings;
    TileService tileService;
};

}  // namespace vusk
