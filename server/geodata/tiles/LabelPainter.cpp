/*
 * Draws labels as filled glyph outlines on a transparent layer, derives the halo from that layer,
 * and puts halo and text on the tile in this order, so that no halo covers a letter of another
 * label. `Shape` lays a text out at one fixed size and takes its outlines from a cache shared
 * between threads. `Write` then scales, turns and places each glyph along the label's line.
 * Letters are placed in map coordinates, so a name cut by a tile's edge continues in the next.
 */
#include "server/geodata/tiles/LabelPainter.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include "server/geodata/tiles/LabelLayout.h"
#include "server/geodata/tiles/TileFrame.h"
#include "server/geodata/tiles/TileStyle.h"

namespace vusk::server {
namespace {

/// Text is shaped once at this size in pixels and scaled to each label's.
constexpr int ShapingSize = 48;
/// From the baseline up to the middle of the letters, as a share of the font's size.
constexpr double MiddleHeight = 0.34;
/// Letters just outside the tile still cast their halo into it.
constexpr int Margin = 2;

// Hinting would fit the letters to the pixel grid at the shaping size, which is wrong once they
// are scaled and turned.
QFont MapFont() {
    QFont font(QStringList{"Inter", "sans-serif"});
    font.setPixelSize(ShapingSize);
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRgb ColourOf(MapLabel::Kind kind, const TileStyle& style) {
    switch (kind) {
    case MapLabel::Kind::Park: return style.parkText;
    case MapLabel::Kind::Water: return style.waterText;
    case MapLabel::Kind::Settlement: return style.placeText;
    default: return style.streetText;
    }
}

/// The shape of what is written on a layer, spread by some pixels and filled with a colour.
QImage HaloOf(const QImage& layer, int radius, QRgb colour) {
    // Doubling strengthens the faint edges of letters, and the cap lets a little of the map
    // through: an alpha of 60 becomes 120, and 113 or more becomes 225.
    constexpr int Boost = 2;
    constexpr int Opacity = 225;
    // Serves as width, height and row length at once, so the layer must be square with four bytes
    // per pixel.
    const int side = layer.width();
    QImage halo(layer.size(), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    const auto* source = reinterpret_cast<const QRgb*>(layer.constBits());
    auto* target = reinterpret_cast<QRgb*>(halo.bits());
    // Leaving out a border of `radius` keeps the writes below inside the image. Nothing is lost,
    // as the margin is twice the radius and ink from the border cannot reach the tile.
    for (int y = radius; y < side - radius; ++y) {
        for (int x = radius; x < side - radius; ++x) {
            const int alpha = std::min(Opacity, qAlpha(source[y * side + x]) * Boost);
            if (alpha == 0) continue;
            const QRgb value =
                qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    QRgb& pixel = target[(y + dy) * side + x + dx];
                    // Keeping the strongest value stops overlapping squares from adding up and
                    // makes their order irrelevant.
                    if (qAlpha(pixel) < alpha) pixel = value;
                }
            }
        }
    }
    return halo;
}

}  // namespace

void LabelPainter::Paint(QImage& tile, const TileFrame& frame, const TileStyle& style,
                         const std::vector<MapLabel>& labels) const {
    if (labels.empty()) return;
    // A whole number, so the tile's width should be a multiple of 256.
    const int scale = tile.width() / TileFrame::Pixels;
    const int margin = Margin * scale;
    QImage layer(tile.size().grownBy({margin, margin, margin, margin}),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is read for the halo.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(scale, scale);
        // Coming after the scaling, this counts in unscaled pixels and amounts to `margin` pixels
        // of the layer, which drawing at `-margin` takes back.
        painter.translate(Margin, Margin);
        for (const MapLabel& label : labels) {
            painter.setBrush(QColor(ColourOf(label.kind, style)));
            Write(painter, frame, label);
        }
    }
    QPainter painter(&tile);
    painter.drawImage(-margin, -margin, HaloOf(layer, scale, style.halo));
    painter.drawImage(-margin, -margin, layer);
}

std::vector<LabelPainter::Glyph> LabelPainter::Shape(const QString& text) const {
    QTextLayout layout(text, MapFont());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    std::vector<Glyph> glyphs;
    // There can be several runs, for instance when a letter comes from a fallback font.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const double advance = advances[i].x();
            // In a text 100 wide, a glyph at 0 with an advance of 30 gets the offset 0 + 15 - 50 =
            // -35.
            glyphs.push_back(
                {OutlineOf(font, indexes[i], advance),
                 positions[i].x() + advance / 2 - line.naturalTextRect().center().x()});
        }
    }
    return glyphs;
}

QList<QPolygonF> LabelPainter::OutlineOf(const QRawFont& font, quint32 glyph,
                                         double advance) const {
    const std::scoped_lock lock(mutex);
    // Glyph numbers mean something only within their font, hence the family in the key. Size,
    // weight and advance can stay out of it, because they do not vary for a glyph of one family
    // here.
    const auto [entry, isNew] = outlines.try_emplace({font.familyName(), glyph});
    if (isNew) {
        // Centres the glyph on its advance and lowers it by 48 * 0.34 = 16.32, so that the middle
        // of the letters, not the baseline, lies on the line.
        entry->second = font.pathForGlyph(glyph).toSubpathPolygons(
            QTransform::fromTranslate(-advance / 2, ShapingSize * MiddleHeight));
    }
    return entry->second;
}

void LabelPainter::Write(QPainter& painter, const TileFrame& frame, const MapLabel& label) const {
    const double shrink = static_cast<double>(label.pixelSize) / ShapingSize;
    const auto pointAt = [&](double pixels) {
        const double units = pixels * frame.unitsPerPixel;
        return label.line ? label.line->At(label.along + units) : label.centre + Point{units, 0};
    };
    // Text reads from left to right whichever way its street runs.
    const double reading =
        pointAt(2 * label.pixelSize).x >= pointAt(-2 * label.pixelSize).x ? 1 : -1;
    // Carries the sign of the reading direction, so `after` follows `before` as the text is read
    // and the letters stand upright.
    const double smoothing = label.pixelSize * reading;
    const Box visible = frame.Surroundings(label.pixelSize + Margin);

    for (const Glyph& glyph : Shape(*label.text)) {
        const double offset = glyph.offset * shrink * reading;
        const Point before = pointAt(offset - smoothing);
        const Point after = pointAt(offset + smoothing);
        // Pulling each letter halfway towards the middle of its neighbourhood rounds off corners
        // of the line.
        const Point centre = Lerp(pointAt(offset), Lerp(before, after, 0.5), 0.5);
        if (!visible.Contains(centre)) continue;
        const Point along = Normalized(after - before) * shrink;
        const QPointF origin = frame.ToPixels(centre);
        // Turns the glyph's x axis into the line's direction. The length of `along` does the
        // scaling: 12 / 48 = 0.25 for size 12.
        const QTransform placement(along.x, along.y, -along.y, along.x, origin.x(), origin.y());
        QPainterPath path;
        // With the default rule, overlapping contours of a glyph would cut holes into each other.
        path.setFillRule(Qt::WindingFill);
        for (const QPolygonF& contour : glyph.outline) path.addPolygon(placement.map(contour));
        painter.drawPath(path);
    }
}

}  // namespace vusk::server
