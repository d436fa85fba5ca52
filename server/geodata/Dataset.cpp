#include "server/geodata/Dataset.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "server/geodata/search/Geocoder.h"
#include "server/geodata/search/RoadNetwork.h"
#include "server/geodata/tiles/TileRenderer.h"
#include "server/geodata/town/Town.h"

namespace vusk::server {
namespace {

/// Reading is this share of an import; the rest is putting the elements together.
constexpr double ReadingShare = 0.8;

/// The start of the street closest to the median of all streets. Unlike the middle of the bounds,
/// that is never out at sea.
std::optional<Point> MiddleOfStreets(const MapData& data) {
    std::vector<Point> starts;
    for (const MapLine& line : data.lines) {
        if (line.isDrivable) starts.push_back(line.points.front());
    }
    if (starts.empty()) return std::nullopt;
    Point median;
    const auto middle = starts.begin() + std::ssize(starts) / 2;
    for (const auto axis : {&Point::x, &Point::y}) {
        std::ranges::nth_element(starts, middle, {}, axis);
        median.*axis = *middle.*axis;
    }
    return std::ranges::min(starts, {}, [&](Point start) { return Distance(start, median); });
}

Country DefaultCountry() {
    return Country::FromCode(Town::CountryCode).value();
}

Country CountryOf(const MapData& data, LatLon centre) {
    if (const auto tagged = Country::FromCode(data.countryCode)) return *tagged;
    return Country::Near(centre).value_or(DefaultCountry());
}

/// Extracts seldom say which state they lie in, so their chief town stands for it.
std::string RegionOf(const MapData& data, Point centre) {
    const auto chief =
        std::ranges::max_element(data.settlements, {}, [&](const MapSettlement& settlement) {
            return std::pair(settlement.kind, -Distance(settlement.point, centre));
        });
    return chief == data.settlements.end() ? "" : chief->name;
}

/// The rough position tells apart files of one name, and survives a newer download of the same
/// region.
std::string ProfileNameOf(const std::filesystem::path& file, LatLon centre) {
    std::string name = Text::ToLower(Text::Split(file.filename().string(), '.').front());
    std::ranges::replace_if(
        name, [](char c) { return (c < 'a' || c > 'z') && (c < '0' || c > '9'); }, '-');
    return fmt::format("map-{}-{:.1f}_{:.1f}", name, centre.lat, centre.lon);
}

}  // namespace

std::shared_ptr<const Dataset> Dataset::GeneratedTown() {
    static const auto town = std::make_shared<const Dataset>(
        Summary{Town::Centre, DefaultCountry(), std::string(Town::Region), "town",
                fmt::format("{} is an invented town", Town::Name)},
        Town::Generate);
    return town;
}

Result<std::shared_ptr<const Dataset>> Dataset::Load(const std::filesystem::path& file,
                                                     const ImportProgress& progress) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return Failure{fmt::format("There is no map file \"{}\".", file.string())};
    }
    auto data = ReadOsmFile(file, [&](double fraction) {
        if (progress) progress(fraction * ReadingShare);
    });
    if (!data) {
        return Failure{
            fmt::format("\"{}\" is not a readable OpenStreetMap extract (.osm.pbf or .osm): {}",
                        file.string(), data.Error())};
    }
    const auto middle = MiddleOfStreets(*data);
    if (!middle)
        return Failure{fmt::format("The map \"{}\" has no roads to play on.", file.string())};

    const LatLon centre = Unproject(*middle);
    Summary summary{centre, CountryOf(*data, centre), RegionOf(*data, *middle),
                    ProfileNameOf(file, centre), "© OpenStreetMap contributors"};
    const auto dataset = std::make_shared<const Dataset>(
        std::move(summary), [loaded = std::move(*data)]() mutable { return std::move(loaded); });
    // The game gives up on a route or an address after ten seconds, which building the graph or
    // the address index of a large map could take.
    dataset->Roads();
    dataset->Addresses();
    if (progress) progress(1);
    return dataset;
}

Dataset::Dataset(Summary summary, std::function<MapData()> makeData)
    : summary(std::move(summary)),
      data(std::move(makeData)),
      roads([this] { return RoadNetwork(*data); }),
      addresses([this] { return Geocoder(*data, *roads); }),
      buildingIndex([this] {
          return SpatialIndex::Over(data->buildings, [](const MapBuilding& building) {
              return Box::Of(building.outline);
          });
      }),
      poiIndex([this] {
          return SpatialIndex::Over(data->pois, [](const MapPoi& poi) {
              return Box{poi.point, poi.point};
          });
      }),
      tiles([this] { return TileRenderer(*data, *buildingIndex); }) {}

Dataset::~Dataset() = default;

const MapData& Dataset::Data() const {
    return *data;
}
const RoadNetwork& Dataset::Roads() const {
    return *roads;
}
const Geocoder& Dataset::Addresses() const {
    return *addresses;
}
const TileRenderer& Dataset::Tiles() const {
    return *tiles;
}
const SpatialIndex& Dataset::BuildingIndex() const {
    return *buildingIndex;
}
const SpatialIndex& Dataset::PoiIndex() const {
    return *poiIndex;
}

ImportProgress TerminalProgress(const std::filesystem::path& file) {
    return [name = file.filename().string(), shown = -1](double fraction) mutable {
        const int percent = static_cast<int>(fraction * 100);
        if (std::exchange(shown, percent) == percent) return;
        // The cursor goes back to the start, so that an error message overwrites the line.
        fmt::print(stderr, "Importing {}: {}%{}", name, percent, fraction < 1 ? '\r' : '\n');
    };
}

}  // namespace vusk::server
