#pragma once

#include <optional>
#include <string>

#include "map/routing/VuskLocation.h"

namespace vusk {

/// The names of what a place lies in. A name that the geocoder did not give is empty.
struct VuskLocationFeatures {
    std::string cityName;
    std::string cityPart;
    std::string regionName;
    std::string countryName;
    std::string twoLetterCode;

    /// There are features, and they have a country code.
    static bool IsValid(const std::optional<VuskLocationFeatures>& features);

    /// Spells them as the routing table does: region and country in lower case, the code in upper.
    void Normalize();
    std::string ToString() const;

    bool operator==(const VuskLocationFeatures&) const = default;
};

/// A place that a geocoder has answered for.
struct VuskLocationWithFeatures : ICoords {
    VuskLocationWithFeatures() = default;
    VuskLocationWithFeatures(VuskLocation place, std::optional<VuskLocationFeatures> names)
        : location(std::move(place)), features(std::move(names)) {}

    Vector2d Coords() const override { return location.coords; }

    VuskLocation location;
    /// None after a failed search.
    std::optional<VuskLocationFeatures> features = VuskLocationFeatures{};
};

}  // namespace vusk
