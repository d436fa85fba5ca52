/*
 * Gives the map tests a way to draw a small map in code and to question the services about it.
 * OsmSketch gathers elements as XML text through chained calls and loads the finished document as
 * a dataset. MapServices wraps a service around such a dataset, builds the request URLs and
 * decodes the replies into JSON, images or single colours. Positions are latitude first in LatLon
 * but longitude first in most URLs and in JSON, and the helpers here do the swapping.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QImage>

#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/GeodataService.h"
#include "tests/support/TestFiles.h"

namespace vusk::test {

/// Writes a small OpenStreetMap file. Positions are steps of a thousandth of a degree east and
/// north of an origin.
class OsmSketch {
public:
    using Tags = std::vector<std::pair<std::string, std::string>>;

    // With the default origin, At(1.4, 0.2) is latitude 48.2002 and longitude 16.4014. A step east
    // is shorter on the ground than a step north, by the cosine of the latitude.
    server::LatLon At(double east, double north) const {
        return {origin.lat + north / 1000, origin.lon + east / 1000};
    }

    OsmSketch& Node(int id, double east, double north, const Tags& tags = {}) {
        const server::LatLon at = At(east, north);
        return Add("node", fmt::format(R"(id="{}" lat="{:.7f}" lon="{:.7f}")", id, at.lat, at.lon),
                   "", tags);
    }

    // A closed outline repeats its first node at the end of the list.
    OsmSketch& Way(int id, const std::vector<int>& nodes, const Tags& tags = {}) {
        std::string members;
        for (const int node : nodes) members += fmt::format(R"(<nd ref="{}"/>)", node);
        return Add("way", fmt::format(R"(id="{}")", id), members, tags);
    }

    // Takes the tags by value because it adds the type tag that makes the relation a multipolygon.
    // The members get an empty role, so outer and inner rings are not told apart here.
    OsmSketch& Multipolygon(int id, const std::vector<int>& ways, Tags tags) {
        std::string members;
        for (const int way : ways)
            members += fmt::format(R"(<member type="way" ref="{}" role=""/>)", way);
        tags.emplace_back("type", "multipolygon");
        return Add("relation", fmt::format(R"(id="{}")", id), members, tags);
    }

    Result<std::shared_ptr<const server::Dataset>> Load(
        const std::string& name = "sketch.osm") const {
        // The folder is local to this call, so the file is meant to be read only during Load.
        const TempFolder folder;
        EXPECT_TRUE(WriteFile(folder.Path() / name, Document()));
        return server::Dataset::Load(folder.Path() / name);
    }

    /// The whole file.
    std::string Document() const { return fmt::format(R"(<osm version="0.6">{}</osm>)", xml); }

    server::LatLon origin{48.2, 16.4};

private:
    // Elements stand in the document in the order of the calls, and tags follow an element's
    // members. Keys and values are inserted as they are, so they must already be valid inside an
    // XML attribute.
    OsmSketch& Add(const char* element, const std::string& attributes, std::string content,
                   const Tags& tags) {
        for (const auto& [key, value] : tags)
            content += fmt::format(R"(<tag k="{}" v="{}"/>)", key, value);
        xml += fmt::format("<{0} {1}>{2}</{0}>", element, attributes, content);
        return *this;
    }

    std::string xml;
};

/// Asks the map services of a dataset as the game would.
class MapServices {
public:
    explicit MapServices(std::shared_ptr<const server::Dataset> dataset)
        : service(std::move(dataset)) {}

    // Expects the service to take the request: value() needs an answer to be there, be it a
    // refusal with an error status.
    HttpResponse Send(const HttpRequest& request) { return service.Handle(request).value(); }
    HttpResponse Get(const std::string& path) { return Send({.url = "http://maps.test" + path}); }
    // For replies with a JSON body only, since the parsed result is used without a check.
    Json GetJson(const std::string& path) { return *ParseJson(Get(path).body); }

    Json Nearest(server::LatLon at) { return GetJson("/osrm/nearest/v1/driving/" + LonLat(at)); }

    // Asks for GeoJSON so that the geometry arrives as a list of coordinates that tests can
    // compare.
    Json Route(const std::vector<server::LatLon>& stops) {
        std::vector<std::string> texts;
        for (const server::LatLon stop : stops) texts.push_back(LonLat(stop));
        return GetJson(
            fmt::format("/osrm/route/v1/driving/{}?geometries=geojson", fmt::join(texts, ";")));
    }

    Json Nominatim(server::LatLon at) {
        return GetJson(
            fmt::format("/nominatim/reverse?lat={}&lon={}&zoom=18&format=json", at.lat, at.lon));
    }

    Json Geocode(server::LatLon at) {
        return GetJson(fmt::format("/geocoding/v5/places/{}.json?types=address", LonLat(at)));
    }

    QImage Tile(server::TileId tile, std::string_view style = "light") {
        const std::string body =
            Get(fmt::format("/tiles/styles/v1/owner/{}/tiles/256/{}/{}/{}?sku=", style, tile.zoom,
                            tile.x, tile.y))
                .body;
        // Bytes that are not a picture give a null image with no width or height.
        return QImage::fromData(QByteArray::fromStdString(body));
    }

    QRgb ColourAt(server::LatLon at, int zoom, std::string_view style = "light") {
        // A tile is 256 or 2^8 pixels wide, so a tile eight zoom levels deeper covers exactly one
        // pixel. Dividing by 256 gives the tile and the remainder the place in it: pixel column
        // 1000 is column 232 of tile 3.
        const server::TileId pixel = server::TileId::At(server::Project(at), zoom + 8);
        return Tile({zoom, pixel.x / 256, pixel.y / 256}, style)
                   .pixel(pixel.x % 256, pixel.y % 256) &
               RGB_MASK;
    }

private:
    static std::string LonLat(server::LatLon at) {
        return fmt::format("{:.6f},{:.6f}", at.lon, at.lat);
    }

    server::GeodataService service;
};

inline server::Point PointOf(const Json& lonLat) {
    return server::Project({lonLat[1], lonLat[0]});
}

}  // namespace vusk::test
