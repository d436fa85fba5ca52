#pragma once

#include "map/geocoding/IReverseGeocodingService.h"
#include "platform/engine/Owner.h"
#include "platform/slippy_map/MapGeocoder.h"

namespace vusk {

/// Reverse geocoding by the map service, which bills each request.
class MapBoxReverseGeocodingService final : public IReverseGeocodingService, public Owner {
public:
    void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                bool forceEnglishLanguage) override;

private:
    MapGeocoder geocoder;
};

}  // namespace vusk
