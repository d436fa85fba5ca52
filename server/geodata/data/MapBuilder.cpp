/*
 * Collects nodes, ways and multipolygons as they are read and turns them into map data at the end.
 * The Add methods store ids and the meaning of tags; shapes are resolved only in Finish, so ways
 * may arrive before their nodes. Finish sorts by id, resolves ways and relations, and then derives
 * the order of areas, the sea and the country from the result. It moves the data out, so it is the
 * last call on a builder.
 */
#include "server/geodata/data/MapBuilder.h"

#include <charconv>

#include "server/geodata/data/Outlines.h"

namespace vusk::server {
namespace {

constexpr auto ById = [](const auto& a, const auto& b) { return a.id < b.id; };

template <class Item>
void SortById(std::vector<Item>& items) {
    // Input that is already in order costs one pass instead of a sort.
    if (!std::is_sorted(items.begin(), items.end(), ById))
        std::sort(items.begin(), items.end(), ById);
}

template <class Item>
const Item* FindById(const std::vector<Item>& items, OsmId id) {
    // A binary search, which is right only after SortById. An id that is missing gives null.
    const auto found = std::partition_point(items.begin(), items.end(),
                                            [id](const Item& item) { return item.id < id; });
    return found != items.end() && found->id == id ? &*found : nullptr;
}

double Size(const Ring& ring) {
    return std::abs(SignedArea(ring));
}

}  // namespace

void MapBuilder::AddNode(OsmId id, LatLon position, OsmTags tags) {
    const Point point = Project(position);
    // Nodes without tags are kept too, because ways take their positions from them.
    nodes.push_back({id, point});
    if (tags.empty()) return;
    const Meaning meaning = Read(tags);
    AddPlace(id, meaning, point);
    if (meaning.name.empty()) return;
    if (const auto kind = Tagging::SettlementKindOf(tags))
        data.settlements.push_back({*kind, meaning.name, point});
}

void MapBuilder::AddWay(OsmId id, std::span<const OsmId> wayNodes, OsmTags tags) {
    // Two nodes at least let the later steps read a way's first and last member without a check.
    if (wayNodes.size() < 2) return;
    // Ways without a meaning of their own are stored as well, since a multipolygon may be made of
    // them.
    ways.push_back(Store(id, wayNodes));
    if (Meaning meaning = Read(tags); meaning.IsAnything())
        taggedWays.push_back({ways.back(), std::move(meaning)});
}

void MapBuilder::AddMultipolygon(OsmId id, std::span<const OsmId> memberWays, OsmTags tags) {
    if (Meaning meaning = Read(tags); meaning.IsAnything()) {
        multipolygons.push_back({Store(id, memberWays), std::move(meaning)});
    }
}

MapData MapBuilder::Finish() && {
    // Must come before anything is resolved: both the search by id and the step to the next node
    // in FindNode rely on this order.
    SortById(nodes);
    SortById(ways);
    for (const Feature& way : taggedWays) FinishWay(way);
    for (const Feature& relation : multipolygons) FinishMultipolygon(relation);

    // Largest first; areas of equal size keep the order in which they were added.
    std::stable_sort(data.areas.begin(), data.areas.end(),
                     [](const MapArea& a, const MapArea& b) { return a.size > b.size; });
    // Needs the coastlines and cuts that FinishWay gathered, and the bounds of at least one line;
    // without lines the bounds would be an empty box.
    if (!data.lines.empty())
        data.sea = Outlines::Sea(std::move(coastlines), RoadBounds(), coastCuts);
    const auto mostMentioned =
        std::max_element(countryMentions.begin(), countryMentions.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (mostMentioned != countryMentions.end()) data.countryCode = mostMentioned->first;
    // A member is not moved by a plain return, so without std::move everything would be copied.
    return std::move(data);
}

MapBuilder::Meaning MapBuilder::Read(OsmTags tags) {
    using namespace Tagging;
    // Each object votes for its country, once for every one of these keys that holds a two-letter
    // value. Finish takes the code with the most votes.
    for (const std::string_view key : {"addr:country", "is_in:country_code", "ISO3166-1"}) {
        if (const std::string_view code = Value(tags, key); code.size() == 2)
            ++countryMentions[std::string(code)];
    }
    Meaning meaning;
    meaning.name = Value(tags, "name");
    meaning.houseNumber = Value(tags, "addr:housenumber");
    meaning.street = Value(tags, "addr:street");
    // Only a named object becomes a point of interest.
    if (!meaning.name.empty()) meaning.poi = PoiClassOf(tags);
    meaning.isBuilding = Has(tags, "building");
    if (meaning.isBuilding) {
        const std::string_view levels = Value(tags, "building:levels");
        // Reads the number at the start, so "3;4" gives 3. Text that does not start with one
        // leaves the levels as they were.
        std::from_chars(levels.data(), levels.data() + levels.size(), meaning.levels);
        // A building is nothing else: its tags for coast, area or line are not looked at.
        return meaning;
    }
    meaning.isCoast = Value(tags, "natural") == "coastline";
    meaning.area = AreaKindOf(tags);
    meaning.line = LineKindOf(tags);
    if (meaning.line) {
        meaning.isDrivable = IsDrivable(*meaning.line, tags);
        meaning.isTunnel = Has(tags, "tunnel");
        meaning.traffic = TrafficOf(tags);
    }
    return meaning;
}

// Appends the ids to one list shared by ways and relations and returns where they lie: four ids
// after the first ten give first 10 and count 4. Positions stay right when the list grows and
// moves, which a span would not.
MapBuilder::Shape MapBuilder::Store(OsmId id, std::span<const OsmId> members) {
    references.insert(references.end(), members.begin(), members.end());
    return {id, references.size() - members.size(), members.size()};
}

std::span<const OsmId> MapBuilder::Members(const Shape& shape) const {
    return std::span(references).subspan(shape.first, shape.count);
}

// `previous` must be null or point into `nodes`, because its neighbour is looked at directly. The
// last node has no neighbour, hence the test against it. The result is null when the node was
// never added.
const MapBuilder::Node* MapBuilder::FindNode(OsmId id, const Node* previous) const {
    // The nodes of a way mostly follow each other, which saves the search.
    if (previous && previous != &nodes.back() && previous[1].id == id) return previous + 1;
    return FindById(nodes, id);
}

Polyline MapBuilder::KnownPoints(const Shape& way) const {
    Polyline points;
    points.reserve(way.count);
    const Node* node = nullptr;
    for (const OsmId id : Members(way)) {
        // A missing node is left out and its neighbours are joined by a straight edge, and the
        // next search starts without a hint. KnownStretches breaks the line there instead.
        node = FindNode(id, node);
        if (node) points.push_back(node->point);
    }
    return points;
}

// Splits a way wherever nodes are missing: with A B ? C ? D E it gives A B and D E, as the lone C
// is no line.
std::vector<MapLine> MapBuilder::KnownStretches(const Shape& way) const {
    std::vector<MapLine> stretches(1);
    const Node* node = nullptr;
    for (const OsmId id : Members(way)) {
        node = FindNode(id, node);
        if (node) {
            stretches.back().points.push_back(node->point);
            // Points and node ids are added in pairs, so the same index means the same node in
            // both lists.
            stretches.back().nodes.push_back(id);
        } else if (!stretches.back().points.empty()) {
            // Only a stretch that holds something is closed, so several missing nodes in a row
            // open just one new stretch.
            stretches.emplace_back();
        }
    }
    std::erase_if(stretches, [](const MapLine& stretch) { return stretch.points.size() < 2; });
    return stretches;
}

/// Takes the stretches of a coastline that the extract holds, and where they were cut off. A ring
/// goes on from its last node to its first. A lone node at either end of a way that is no ring is
/// kept for the coast of the next way, which goes out or comes back there.
void MapBuilder::AddCoast(const Shape& way) {
    const auto members = Members(way);
    const size_t count = members.size();
    std::vector<const Node*> found(count);
    for (size_t i = 0; i < count; ++i)
        found[i] = FindNode(members[i], i > 0 ? found[i - 1] : nullptr);

    // Both indices are inclusive and count the way's members, including missing ones, so they tell
    // whether the stretch reaches an end of the way.
    struct Stretch {
        size_t first;
        size_t last;
        Polyline points;
    };
    std::vector<Stretch> stretches;
    for (size_t first = 0; first < count;) {
        size_t last = first;
        while (found[last] && last + 1 < count && found[last + 1]) ++last;
        // With six members of which 0, 2, 3 and 5 are found, the stretches are 0, 2 to 3, and 5. A
        // lone node in the middle is dropped.
        if (found[first] && (last > first || first == 0 || last + 1 == count)) {
            Polyline points;
            for (size_t i = first; i <= last; ++i) points.push_back(found[i]->point);
            stretches.push_back({first, last, std::move(points)});
        }
        first = last + 1;
    }
    if (stretches.empty()) return;
    if (count > 2 && members.front() == members.back()) {
        // A ring that the extract cuts goes on from its last stretch into its first, and a lone
        // node between two cuts of it is met by no other coast: the cut goes on past it.
        const bool isCut = stretches.front().first > 0 || stretches.back().last + 1 < count ||
                           stretches.size() > 1;
        if (!isCut) {
            // Keeps its first point repeated at the end, which marks it as closed.
            coastlines.push_back(std::move(stretches.front().points));
            return;
        }
        if (stretches.size() > 1 && stretches.front().first == 0 &&
            stretches.back().last + 1 == count) {
            Polyline& last = stretches.back().points;
            // The first point is skipped because both stretches hold the node where the ring
            // closes. A ring A B C D E A without C has the stretches A B and D E A, which become D
            // E A B.
            last.insert(last.end(), stretches.front().points.begin() + 1,
                        stretches.front().points.end());
            stretches.erase(stretches.begin());
        }
        std::erase_if(stretches, [](const Stretch& stretch) { return stretch.points.size() < 2; });
        // A cut goes from the end of one stretch to the start of the next, and from the last round
        // to the first. For the single stretch D E A B that is one cut from B to D.
        for (size_t i = 0; i < stretches.size(); ++i) {
            coastCuts.push_back(
                {stretches[i].points.back(), stretches[(i + 1) % stretches.size()].points.front()});
        }
    } else {
        // Of seven members with 1, 2, 4 and 5 found, this adds the cut from 2 to 4. The tests
        // below add one into 1 and one out of 5, each with its unknown side left empty.
        for (size_t i = 1; i < stretches.size(); ++i)
            coastCuts.push_back({stretches[i - 1].points.back(), stretches[i].points.front()});
        if (stretches.front().first > 0)
            coastCuts.push_back({{}, stretches.front().points.front()});
        if (stretches.back().last + 1 < count)
            coastCuts.push_back({stretches.back().points.back(), {}});
    }
    // Comes last because it moves the points that the cuts are read from. Lone nodes have served
    // their purpose in the cuts and are no coastline.
    for (Stretch& stretch : stretches) {
        if (stretch.points.size() > 1) coastlines.push_back(std::move(stretch.points));
    }
}

void MapBuilder::FinishWay(const Feature& way) {
    if (way.meaning.isCoast) AddCoast(way.shape);
    // A line stays a line even when it closes, such as a roundabout, and then makes no surface. A
    // way that is neither a line nor closed adds nothing beyond its coast.
    if (way.meaning.line) {
        AddLines(way);
    } else if (const auto members = Members(way.shape); members.front() == members.back()) {
        std::vector<Ring> rings;
        rings.push_back(KnownPoints(way.shape));
        AddSurface(way.shape.id, way.meaning, std::move(rings));
    }
}

void MapBuilder::FinishMultipolygon(const Feature& relation) {
    std::vector<Polyline> pieces;
    for (const OsmId id : Members(relation.shape)) {
        // Member ways that were never added are skipped, so a relation cut by the extract is
        // joined from what is left.
        if (const Shape* way = FindById(ways, id)) pieces.push_back(KnownPoints(*way));
    }
    // Members may run in either direction, so joining them may have to reverse some.
    AddSurface(relation.shape.id, relation.meaning,
               Outlines::Join(std::move(pieces), Outlines::Reversal::Allowed));
}

void MapBuilder::AddLines(const Feature& way) {
    const Meaning& meaning = way.meaning;
    // Stretches of one way share its id, so an id can occur more than once among the lines.
    for (MapLine& line : KnownStretches(way.shape)) {
        line.id = way.shape.id;
        line.kind = *meaning.line;
        line.isDrivable = meaning.isDrivable;
        line.isOneWay = meaning.traffic != Tagging::Traffic::BothWays;
        line.isTunnel = meaning.isTunnel;
        line.name = meaning.name;
        // A one-way street against its drawing direction is turned round, so that traffic follows
        // the order of the points in every one-way line. The node ids turn too, or they would no
        // longer match the points.
        if (meaning.traffic == Tagging::Traffic::Backward) {
            std::reverse(line.points.begin(), line.points.end());
            std::reverse(line.nodes.begin(), line.nodes.end());
        }
        data.lines.push_back(std::move(line));
    }
}

void MapBuilder::AddSurface(OsmId id, const Meaning& meaning, std::vector<Ring> rings) {
    for (Ring& ring : rings) {
        // Removes the repeated closing point, as a Ring does not hold it. What then has fewer than
        // three corners encloses nothing and is dropped.
        if (!ring.empty() && ring.front() == ring.back()) ring.pop_back();
    }
    std::erase_if(rings, [](const Ring& ring) { return ring.size() < 3; });
    if (rings.empty()) return;
    // The largest ring is taken as the outer one, since no member roles are stored. Size ignores
    // the sign, so the direction of a ring does not matter.
    std::sort(rings.begin(), rings.end(),
              [](const Ring& a, const Ring& b) { return Size(a) > Size(b); });

    // Has to happen before the rings are moved away below.
    if (meaning.poi || !meaning.houseNumber.empty()) AddPlace(id, meaning, Centroid(rings[0]));
    if (meaning.isBuilding) {
        data.buildings.push_back(
            {id, meaning.levels, std::move(rings[0]), {rings.begin() + 1, rings.end()}});
    } else if (meaning.area) {
        // Holes are not subtracted: 100 by 100 with a hole of 20 by 20 counts as 10,000. The size
        // is taken first because the next statement moves the rings.
        const double size = Size(rings[0]);
        data.areas.push_back({id, *meaning.area, size, std::move(rings)});
    }
}

void MapBuilder::AddPlace(OsmId id, const Meaning& meaning, Point point) {
    // One object can be both a point of interest and an address; the two then share its id and
    // point.
    if (meaning.poi) data.pois.push_back({id, *meaning.poi, meaning.name, point});
    if (!meaning.houseNumber.empty())
        data.addresses.push_back({id, meaning.houseNumber, meaning.street, point});
}

Box MapBuilder::RoadBounds() const {
    Box bounds;
    // Takes in every line, drivable or not.
    for (const MapLine& line : data.lines) {
        for (const Point point : line.points) bounds.Add(point);
    }
    return bounds;
}

}  // namespace vusk::server
