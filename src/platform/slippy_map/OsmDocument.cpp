/*
 * Reads OpenStreetMap XML in one forward pass into nodes, ways and relations. `Parse` walks the
 * children of the root and leaves ways and relations to their own readers. All of them share one
 * `QXmlStreamReader`, so each must leave it at the end of its element before the next can be read.
 */
#include "platform/slippy_map/OsmDocument.h"

#include <QXmlStreamReader>

namespace vusk {
namespace {

void ReadTag(const QXmlStreamAttributes& attributes, OsmDocument::Tags& tags) {
    // A key that occurs twice keeps its last value.
    tags[attributes.value("k").toString().toStdString()] =
        attributes.value("v").toString().toStdString();
}

OsmDocument::Way ReadWay(QXmlStreamReader& reader) {
    OsmDocument::Way way;
    // Skipping moves to the end of the child, so that the next read finds its sibling. The loop
    // ends at the way's own end tag, which is why `Parse` skips nothing after it.
    for (; reader.readNextStartElement(); reader.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"nd") way.nodes.push_back(attributes.value("ref").toLongLong());
        else if (reader.name() == u"tag") ReadTag(attributes, way.tags);
    }
    return way;
}

OsmDocument::Relation ReadRelation(QXmlStreamReader& reader) {
    OsmDocument::Relation relation;
    for (; reader.readNextStartElement(); reader.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"tag") ReadTag(attributes, relation.tags);
        else if (attributes.value("type") == u"way" && attributes.value("role") != u"inner")
            relation.outerWays.push_back(attributes.value("ref").toLongLong());
    }
    return relation;
}

}  // namespace

Result<OsmDocument> OsmDocument::Parse(std::string_view xml) {
    QXmlStreamReader reader(QByteArray(xml.data(), static_cast<qsizetype>(xml.size())));
    if (!reader.readNextStartElement() || reader.name() != u"osm")
        return Failure{"not an OpenStreetMap document"};

    OsmDocument document;
    while (reader.readNextStartElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const Id id = attributes.value("id").toLongLong();
        // `ReadWay` runs even for a known id, so the reader still moves on, but `emplace` keeps
        // the first way.
        if (reader.name() == u"way") {
            // An answer may list a way again without its tags, as the member of a relation.
            document.ways.emplace(id, ReadWay(reader));
        } else if (reader.name() == u"relation") {
            document.relations.push_back(ReadRelation(reader));
        } else {
            if (reader.name() == u"node") {
                document.nodes[id] = {attributes.value("lat").toDouble(),
                                      attributes.value("lon").toDouble()};
            }
            reader.skipCurrentElement();
        }
    }
    // Broken or truncated XML ends the loops just as the closing tag does. Only this check tells
    // them apart, and it drops what was read so far.
    if (reader.hasError()) return Failure{reader.errorString().toStdString()};
    return document;
}

}  // namespace vusk
