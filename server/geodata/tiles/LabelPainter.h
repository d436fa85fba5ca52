#pragma once

#include <QPolygonF>
#include <map>
#include <mutex>
#include <vector>

class QImage;
class QPainter;
class QRawFont;

namespace vusk::server {

struct MapLabel;
struct TileFrame;
struct TileStyle;

/// Writes labels onto a tile, letter by letter along their lines and with a halo around them. Needs
/// a `QGuiApplication` for its fonts.
class LabelPainter {
public:
    void Paint(QImage& tile, const TileFrame& frame, const TileStyle& style,
               const std::vector<MapLabel>& labels) const;

private:
    /// A glyph's outline around the middle of its advance, which lies `offset` from the middle of
    /// the text.
    struct Glyph {
        QList<QPolygonF> outline;
        double offset;
    };

    std::vector<Glyph> Shape(const QString& text) const;
    QList<QPolygonF> OutlineOf(const QRawFont& font, quint32 glyph, double advance) const;
    void Write(QPainter& painter, const TileFrame& frame, const MapLabel& label) const;

    mutable std::mutex mutex;
    mutable std::map<std::pair<QString, quint32>, QList<QPolygonF>> outlines;
};

}  // namespace vusk::server
