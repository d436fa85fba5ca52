/*
 * Builds an address in layers. The nearest road decides whether there is an answer at all, a house
 * within reach then replaces the road's id and point, and a named road supplies the street if the
 * house has none. Suburb and city come from a weighted scan over the whole list of settlements.
 */
#include "server/geodata/search/Geocoder.h"

#include "server/geodata/search/RoadNetwork.h"

namespace vusk::server {
namespace {

constexpr double HouseReachMetres = 35;

/// How far a settlement reaches, relative to the others.
double Pull(SettlementKind kind) {
    switch (kind) {
    case SettlementKind::City: return 4;
    case SettlementKind::Town: return 2;
    default: return 1;
    }
}

}  // namespace

Geocoder::Geocoder(const MapData& data, const RoadNetwork& roads)
    : data(data),
      roads(roads),
      addressIndex(SpatialIndex::Over(data.addresses, [](const MapAddress& a) {
          return Box{a.point, a.point};
      })) {}

std::optional<Geocoder::Address> Geocoder::Find(Point point) const {
    const auto road = roads.Nearest(point);
    if (!road) return std::nullopt;
    Address address{.id = road->road->id, .point = road->point};
    // The index measures in projected units, so the reach in metres is converted with the scale at
    // this point.
    const auto house =
        addressIndex.Nearest(point, HouseReachMetres / MetresPerUnit(point),
                             [&](uint32_t i) { return Distance(point, data.addresses[i].point); });
    if (house) {
        const MapAddress& found = data.addresses[*house];
        address = {found.id, found.point, found.street, found.houseNumber};
    }
    if (address.street.empty()) {
        // Searches from the address found, not from the position asked for, so a house gets the
        // named road nearest to itself.
        if (const auto named = roads.Nearest(address.point, RoadNetwork::Roads::Named))
            address.street = named->road->name;
    }
    address.suburb = SettlementAt(point, SettlementKind::Suburb);
    address.city = SettlementAt(point, SettlementKind::Village);
    return address;
}

std::string Geocoder::SettlementAt(Point point, SettlementKind least) const {
    std::string_view name;
    double nearest = Box::Far;
    for (const MapSettlement& settlement : data.settlements) {
        if (settlement.kind < least) continue;
        // A quarter is wanted even in the very centre of its city.
        const double pull =
            least == SettlementKind::Suburb ? 1 / Pull(settlement.kind) : Pull(settlement.kind);
        // With Village as the least kind, a city 4000 units away counts as 1000 and beats a
        // village at 1500. With Suburb the same city counts as 16000, so smaller places win.
        if (const double distance = Distance(point, settlement.point) / pull; distance < nearest) {
            nearest = distance;
            name = settlement.name;
        }
    }
    return std::string(name);
}

}  // namespace vusk::server
