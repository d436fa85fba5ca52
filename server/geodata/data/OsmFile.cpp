/*
 * Streams an OpenStreetMap extract into a MapBuilder and returns the finished map data, or a
 * failure that carries the exception's text. The reader yields buffers of nodes, ways and
 * relations, and the forwarder turns each object into plain ids, coordinates and tags for the
 * builder. Finish runs only after the last buffer has been read.
 */
#include "server/geodata/data/OsmFile.h"

#include <osmium/handler.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/visitor.hpp>

#include "server/geodata/data/MapBuilder.h"

namespace vusk::server {
namespace {

/// Hands what libosmium reads to a map builder.
class Forwarder : public osmium::handler::Handler {
public:
    explicit Forwarder(MapBuilder& builder) : builder(builder) {}

    void node(const osmium::Node& node) {
        const osmium::Location location = node.location();
        // A node without a valid position is dropped, tags included; ways may still refer to its
        // id.
        if (location.valid())
            builder.AddNode(node.id(), {location.lat(), location.lon()}, TagsOf(node));
    }

    void way(const osmium::Way& way) {
        members.clear();
        for (const osmium::NodeRef& node : way.nodes()) members.push_back(node.ref());
        builder.AddWay(way.id(), members, TagsOf(way));
    }

    void relation(const osmium::Relation& relation) {
        if (!relation.tags().has_tag("type", "multipolygon")) return;
        members.clear();
        for (const osmium::RelationMember& member : relation.members()) {
            // Member order is kept, but roles such as outer and inner are not passed on.
            if (member.type() == osmium::item_type::way) members.push_back(member.ref());
        }
        builder.AddMultipolygon(relation.id(), members, TagsOf(relation));
    }

private:
    // The result views the shared tag list, whose texts lie in libosmium's buffer, so it holds
    // only until the next call.
    OsmTags TagsOf(const osmium::OSMObject& object) {
        tags.clear();
        for (const osmium::Tag& tag : object.tags()) tags.push_back({tag.key(), tag.value()});
        return tags;
    }

    MapBuilder& builder;
    std::vector<OsmTag> tags;
    std::vector<OsmId> members;
};

}  // namespace

Result<MapData> ReadOsmFile(const std::filesystem::path& file, const ImportProgress& progress) {
    MapBuilder builder;
    try {
        // An absolute path keeps libosmium from taking the name for a web address or standard
        // input.
        const osmium::io::File source(std::filesystem::absolute(file).string());
        osmium::io::Reader reader(source, osmium::osm_entity_bits::nwr, osmium::io::read_meta::no);
        Forwarder forwarder(builder);
        while (osmium::memory::Buffer buffer = reader.read()) {
            osmium::apply(buffer, forwarder);
            // The size is checked because it is the divisor.
            if (progress && reader.file_size() > 0) {
                progress(static_cast<double>(reader.offset()) /
                         static_cast<double>(reader.file_size()));
            }
        }
        // Closing explicitly lets late read errors reach the handler below.
        reader.close();
    } catch (const std::exception& exception) {
        return Failure{exception.what()};
    }
    return std::move(builder).Finish();
}

}  // namespace vusk::server
