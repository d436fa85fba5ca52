#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "server/geodata/data/Country.h"
#include "server/geodata/data/Lazy.h"
#include "server/geodata/data/OsmFile.h"

namespace vusk::server {

class Geocoder;
class RoadNetwork;
class SpatialIndex;
class TileRenderer;

/// The one map from which all local map services answer: an OpenStreetMap extract or the generated
/// town. Each index is built when it is first needed. Any number of threads may use it at once.
class Dataset {
public:
    /// What is known of a map without looking at its data.
    struct Summary {
        /// Where a new player starts.
        LatLon centre;
        Country country;
        /// The state or province that the geocoders name.
        std::string region;
        /// Names the player profile of this map. It is the same on every start and safe as a file
        /// name.
        std::string profileName;
        /// Whom to thank on the screen for the map.
        std::string credit;
    };

    /// Costs nothing until its data is first used, and is shared within the process.
    static std::shared_ptr<const Dataset> GeneratedTown();
    /// Imports an extract. A failure's message names the file and is meant for the player.
    static Result<std::shared_ptr<const Dataset>> Load(const std::filesystem::path& file,
                                                       const ImportProgress& progress = {});

    Dataset(Summary summary, std::function<MapData()> makeData);
    ~Dataset();

    const Summary& About() const { return summary; }
    const MapData& Data() const;
    const RoadNetwork& Roads() const;
    const Geocoder& Addresses() const;
    const TileRenderer& Tiles() const;
    const SpatialIndex& BuildingIndex() const;
    const SpatialIndex& PoiIndex() const;

private:
    Summary summary;
    Lazy<MapData> data;
    Lazy<RoadNetwork> roads;
    Lazy<Geocoder> addresses;
    Lazy<SpatialIndex> buildingIndex;
    Lazy<SpatialIndex> poiIndex;
    Lazy<TileRenderer> tiles;
};

/// Progress for `Dataset::Load` that draws a percentage on the terminal.
ImportProgress TerminalProgress(const std::filesystem::path& file);

}  // namespace vusk::server
