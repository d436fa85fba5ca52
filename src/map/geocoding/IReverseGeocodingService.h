#pragma once

#include <functional>
#include <optional>

#include "map/geocoding/VuskLocationFeatures.h"

namespace vusk {

/// Turns a coordinate into an address and the names of its city, region and country.
class IReverseGeocodingService {
public:
    using Callback =
        std::function<void(const VuskLocation&, const std::optional<VuskLocationFeatures>&)>;

    virtual ~IReverseGeocodingService() = default;

    /// The callback runs once, in a later frame; a caller that may be gone by then guards it. A
    /// failure gives `coords` back without a street, and features that are not valid.
    virtual void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                        bool forceEnglishLanguage) = 0;
};

}  // namespace vusk
