#pragma once

#include <QString>
#include <vector>

#include "server/geodata/data/MapData.h"
#include "server/geodata/data/SpatialIndex.h"

namespace vusk::server {

struct TileFrame;

/// A line that can be walked along by distance. Beyond its ends it continues straight.
class MeasuredLine {
public:
    explicit MeasuredLine(Polyline points);

    const Polyline& Points() const { return points; }
    double Length() const { return distances.back(); }
    Point At(double distance) const;

private:
    Polyline points;
    std::vector<double> distances;
};

/// A name written on the map.
struct MapLabel {
    enum class Kind { Park, Water, Street, Settlement };

    Kind kind;
    const QString* text;
    int pixelSize;
    /// What the text follows; null for level text.
    const MeasuredLine* line;
    /// How far along the line the middle of the text lies.
    double along;
    Point centre;
};

/// Decides which names are written where. Whether a label shows depends only on the labels around
/// it and never on the tile that asks, so a name that crosses from one tile into the next is whole.
class LabelLayout {
public:
    explicit LabelLayout(const MapData& data);

    /// The labels that may reach into a tile.
    std::vector<MapLabel> LabelsOn(const TileFrame& frame) const;

private:
    /// Something with a name: a whole street or river, or a single point.
    struct Subject {
        MapLabel::Kind kind;
        QString text;
        MeasuredLine line;
        int firstZoom;
        int lastZoom;
        int pixelSize;
    };

    struct Candidate;

    void AddLines(const MapData& data);
    void AddPoints(const MapData& data);
    void Propose(uint32_t subject, const TileFrame& frame, const Box& region,
                 std::vector<Candidate>& out) const;

    /// The more important first.
    std::vector<Subject> subjects;
    SpatialIndex index;
};

}  // namespace vusk::server
