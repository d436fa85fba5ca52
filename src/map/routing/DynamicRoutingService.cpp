/*
 * Picks the containers for a region and the address to fall back on, and ties the routing table to
 * its JSON keys.
 */
#include "map/routing/DynamicRoutingService.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

const DynamicRoutingService::Names* DynamicRoutingService::FindContainers(
    const StateToContainers& states, const std::string& region) {
    // A single state answers for whatever region is asked, even one it does not name. With two or
    // more, an unlisted region gets the whole country's entry, or null without one.
    if (states.size() == 1) return &states.begin()->second;
    const Names* ofRegion = states.Find(region);
    return ofRegion ? ofRegion : states.Find("");
}

std::string DynamicRoutingService::FallbackEndpoint(std::string_view defaultEndpoint) const {
    return Text::IsBlank(fallbackEndpoint) ? std::string(defaultEndpoint) : fallbackEndpoint;
}

void DynamicRoutingService::MapJson(JsonFields& field) {
    field("twoLetterCountryCodeToCountries", twoLetterCountryCodeToCountries);
    field("countryNameToStateNameToContainers", countryNameToStateNameToContainers);
    field("containerToEndpoint", containerToEndpoint);
    field("fallbackEndpoint", fallbackEndpoint);
}

}  // namespace vusk
