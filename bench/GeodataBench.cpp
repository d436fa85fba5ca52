#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "platform/base/Log.h"
#include "server/HttpListener.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/GeodataService.h"
#include "server/geodata/search/RoadNetwork.h"
#include "server/geodata/town/Dice.h"
#include "server/geodata/town/Town.h"

namespace vusk::server {
namespace {

constexpr int RequestCount = 300;

/// The extract that VUSK_BENCH_MAP names, or a newly generated town, with its roads ready.
std::shared_ptr<const Dataset> LoadMap() {
    if (const char* file = std::getenv("VUSK_BENCH_MAP")) {
        const auto dataset = Dataset::Load(file);
        if (!dataset) Log::Fatal(dataset.Error());
        return *dataset;
    }
    auto town = std::make_shared<const Dataset>(Dataset::GeneratedTown()->About(), Town::Generate);
    town->Roads();
    return town;
}

/// The map services on a loopback port, and places on their map to ask about.
class ServedMap {
public:
    ServedMap() {
        if (!listener->Serve(
                [this](const HttpRequest& request) { return service.Handle(request).value(); }))
            Log::Fatal("Cannot serve the map");
    }

    /// Most streets are in towns, so these are mostly the busy places.
    Point AnyStreet() {
        const std::vector<MapLine>& lines = dataset->Data().lines;
        while (true) {
            const MapLine& line = lines[static_cast<size_t>(dice.Between(0, lines.size()))];
            if (line.isDrivable) return line.points.front();
        }
    }

    Point Around(Point centre, double metres) {
        const Point offset{dice.Between(-metres, metres), dice.Between(-metres, metres)};
        return centre + offset * (1 / MetresPerUnit(centre));
    }

    double RoadMetres(Point from, Point to) const {
        const RoadNetwork& roads = dataset->Roads();
        const auto start = roads.Nearest(from);
        const auto end = roads.Nearest(to);
        const auto leg = start && end ? roads.Route(*start, *end) : std::nullopt;
        return leg ? leg->metres : 0;
    }

    /// Sends one request in each iteration, and reports the median time beside the mean.
    void Measure(benchmark::State& state, const std::function<std::string()>& nextPath) {
        httplib::Client client(listener->BaseUrl());
        client.Get(nextPath());  // The first request builds an index.
        std::vector<double> seconds;
        for (auto _ : state) {
            const std::string path = nextPath();
            const auto start = std::chrono::steady_clock::now();
            const auto answer = client.Get(path);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!answer || answer->status != 200) return state.SkipWithError(path.c_str());
            state.SetIterationTime(seconds.back());
        }
        std::ranges::sort(seconds);
        state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
    }

private:
    std::shared_ptr<const Dataset> dataset = LoadMap();
    GeodataService service{dataset};
    std::unique_ptr<HttpListener> listener = std::move(*HttpListener::Bind());
    Dice dice{1};
};

std::string LonLat(Point point) {
    const LatLon position = Unproject(point);
    return fmt::format("{:.6f},{:.6f}", position.lon, position.lat);
}

/// Drives of 1 to 5 km.
void Route(benchmark::State& state) {
    ServedMap map;
    map.Measure(state, [&] {
        while (true) {
            const Point from = map.AnyStreet();
            const Point to = map.Around(from, 4000);
            if (const double metres = map.RoadMetres(from, to); metres < 1000 || metres > 5000)
                continue;
            return fmt::format("/osrm/route/v1/driving/{};{}?geometries=geojson", LonLat(from),
                               LonLat(to));
        }
    });
}

void Nearest(benchmark::State& state) {
    ServedMap map;
    map.Measure(state, [&] {
        return "/osrm/nearest/v1/driving/" + LonLat(map.Around(map.AnyStreet(), 300));
    });
}

/// The server keeps no tiles, so each one is drawn and encoded.
void RasterTile(benchmark::State& state, const char* style) {
    ServedMap map;
    map.Measure(state, [&] {
        const TileId tile = TileId::At(map.AnyStreet(), 16);
        return fmt::format("/tiles/styles/v1/vusk/{}/tiles/256/16/{}/{}", style, tile.x, tile.y);
    });
}

/// Until the map can be both driven on and drawn.
void ImportMap(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(&LoadMap()->Tiles());
}

void PerRequest(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(RequestCount)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Route)->Apply(PerRequest);
BENCHMARK(Nearest)->Apply(PerRequest);
BENCHMARK_CAPTURE(RasterTile, Light, "light")->Apply(PerRequest);
BENCHMARK_CAPTURE(RasterTile, Satellite, "satellite")->Apply(PerRequest);
BENCHMARK(ImportMap)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk::server
