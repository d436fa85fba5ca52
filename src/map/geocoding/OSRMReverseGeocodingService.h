#pragma once

#include "map/geocoding/IReverseGeocodingService.h"
#include "map/routing/VuskRoutingService.h"

namespace vusk {

/// Finds the street alone, as the routing server's nearest road. Its features are never valid.
class OSRMReverseGeocodingService final : public IReverseGeocodingService, public Behaviour {
public:
    void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                bool /*forceEnglishLanguage*/) override {
        vuskRoutingService->GetLocationAsync(coords, [callback](const VuskLocation& location) {
            if (callback) callback(location, VuskLocationFeatures{});
        });
    }

private:
    Inject<VuskRoutingService> vuskRoutingService;
};

}  // namespace vusk
