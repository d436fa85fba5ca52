#pragma once

#include <memory>

#include "server/Service.h"

namespace vusk::server {

class Dataset;

/// Stands in for the map services: raster and vector tiles under /tiles, OSRM under /osrm, the
/// geocoders under /geocoding and /nominatim, and building footprints under /overpass. Access
/// tokens are accepted unread.
class GeodataService final : public Service {
public:
    explicit GeodataService(std::shared_ptr<const Dataset> dataset) : dataset(std::move(dataset)) {}

    std::optional<HttpResponse> Handle(const HttpRequest& request) override;
    /// At least what the answer to the request will take, where it may be large: the buildings
    /// of a box. 0 for the others, whose answers are a tile's or a route's.
    std::size_t AnswerSize(const HttpRequest& request) const;

private:
    std::shared_ptr<const Dataset> dataset;
};

}  // namespace vusk::server
