#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/net/Json.h"

namespace vusk {

/// The table of which routing servers serve which territory. Countries and states are in lower
/// case, codes in upper case, and the empty state stands for the whole country.
struct DynamicRoutingService {
    using Names = std::vector<std::string>;
    using StateToContainers = OrderedMap<std::string, Names>;
    using CountryToStates = OrderedMap<std::string, StateToContainers>;

    /// The containers that serve a region: those of a country's only state, else of the region,
    /// else of the whole country. Null when there are none.
    static const Names* FindContainers(const StateToContainers& states, const std::string& region);

    std::string FallbackEndpoint(std::string_view defaultEndpoint) const;
    void MapJson(JsonFields& field);

    std::optional<OrderedMap<std::string, Names>> twoLetterCountryCodeToCountries;
    std::optional<CountryToStates> countryNameToStateNameToContainers;
    /// Base addresses, without a closing slash.
    std::optional<OrderedMap<std::string, std::string>> containerToEndpoint;
    std::string fallbackEndpoint;
    /// The table as text, once it has been generated. It is no member of that text.
    std::string json;
};

}  // namespace vusk
