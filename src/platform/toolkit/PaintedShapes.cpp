/*
 * Paints shapes into images for items: a ring or pie that fills up, a picture that dissolves, a
 * gradient at an angle and a glow. Each Render draws at the pixel size it is given, mostly through
 * Paint, which prepares a transparent image and a painter without an outline. Setters emit
 * pictureChanged only when the picture would differ by their measure, which spares needless
 * repaints.
 */
#include "platform/toolkit/PaintedShapes.h"

#include <QPainter>

#include "platform/base/Math.h"

namespace vusk {
namespace {

/// QPainter measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int FullTurn = 360 * 16;
constexpr int TwelveOClock = FullTurn / 4;

QImage Paint(QSize box, const std::function<void(QPainter&)>& draw) {
    // Gives a null image, which Dissolve::Render checks for.
    if (box.isEmpty()) return {};
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
}

/// Blotches of grey that are the same every time.
QImage Noise(QSize size) {
    constexpr int Cells = 14;
    std::minstd_rand source;
    QImage cells(Cells, Cells, QImage::Format_RGB32);
    for (int y = 0; y < Cells; ++y)
        for (int x = 0; x < Cells; ++x) cells.setPixel(x, y, qRgb(source() % 256, 0, 0));
    return cells.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

void RadialFill::SetAmount(double value) {
    constexpr double Steps = 360;
    const double before = std::exchange(amount, std::isnan(value) ? 0 : Math::Clamp01(value));
    // Repaints only when the amount reaches another whole degree: 0.5 to 0.501 is 180 to 180.36,
    // which rounds to the same. The exact amount is kept, so small steps still add up.
    if (std::round(before * Steps) != std::round(amount * Steps)) emit pictureChanged();
}

QImage RadialFill::Render(QSize box) const {
    return Paint(box, [&](QPainter& painter) {
        // Scales the thickness from item units to image pixels: 5 on an item 100 wide is 10 in a
        // box of 200. The circle shrinks by half the pen because a stroke is centred on its line.
        const double pen = thickness * box.width() / width();
        const QRectF circle = QRectF({}, box).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        const auto fill = [&](const QColor& color, double share) {
            // Negative spans run clockwise: a share of 0.25 gives -1440, from twelve to three
            // o'clock.
            const int span = -Math::RoundToInt(share * FullTurn);
            if (span == 0 || color.alpha() == 0) return;
            if (pen > 0) {
                painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::FlatCap));
                painter.drawArc(circle, TwelveOClock, span);
            } else {
                painter.setBrush(color);
                painter.drawPie(circle, TwelveOClock, span);
            }
        };
        fill(trackColor, 1);
        fill(Tint(), amount);
    });
}

void Dissolve::SetEffectFactor(double value) {
    if (std::exchange(effectFactor, value) != value) emit pictureChanged();
}

QImage Dissolve::Render(QSize box) const {
    constexpr double SoftEdge = 0.08;
    QImage image = Sprite().isEmpty() ? RadialFill::Render(box) : Picture::Render(box);
    if (image.isNull() || effectFactor <= 0) return image;

    const QImage noise = Noise(image.size());
    // The soft edge is added so that a factor of 1 clears everything: the fading band then runs
    // from 1 to 1.08, above all noise values. At 0.5 it runs from 0.46 to 0.54.
    const double gone = effectFactor * (1 + SoftEdge);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double left =
                Math::InverseLerp(gone - SoftEdge, gone, qRed(noise.pixel(x, y)) / 256.0);
            // In a premultiplied image, such as Paint makes, the colours must shrink together with
            // the alpha.
            const auto faded = [left](int channel) { return static_cast<int>(channel * left); };
            row[x] = qRgba(faded(qRed(row[x])), faded(qGreen(row[x])), faded(qBlue(row[x])),
                           faded(qAlpha(row[x])));
        }
    }
    return image;
}

void AngledGradient::SetAngle(double degrees) {
    if (std::exchange(angle, degrees) != degrees) emit pictureChanged();
}

QImage AngledGradient::Render(QSize box) const {
    return Paint(box, [&](QPainter& painter) {
        const QRectF bounds({}, box);
        // Angle 0 points down, from the tint at the top to the end colour at the bottom; 90 points
        // left.
        const QPointF way(-std::sin(angle * Math::DegToRad), std::cos(angle * Math::DegToRad));
        // Half the box's extent along that direction, so that the end colours land on its
        // outermost corners or edges. A box of 200 by 100 gives 50 at angle 0 and 100 at 90.
        const double reach =
            (std::abs(way.x()) * box.width() + std::abs(way.y()) * box.height()) / 2;
        QLinearGradient gradient(bounds.center() - way * reach, bounds.center() + way * reach);
        gradient.setStops({{0, Tint()}, {1, endColor}});
        painter.setBrush(gradient);
        const double corner = radius * box.width() / width();
        painter.drawRoundedRect(bounds, corner, corner);
    });
}

QImage Glow::Render(QSize box) const {
    return Paint(box, [&](QPainter& painter) {
        // Maps the unit circle onto the box, so a box that isn't square gets an ellipse.
        painter.scale(box.width() / 2.0, box.height() / 2.0);
        painter.translate(1, 1);
        QColor clear = Tint();
        clear.setAlpha(0);
        QRadialGradient gradient(0, 0, 1);
        gradient.setStops({{0.3, Tint()}, {1, clear}});
        painter.setBrush(gradient);

        const QRectF disc(-1, -1, 2, 2);
        if (rays <= 0) painter.drawEllipse(disc);
        for (int ray = 0; ray < rays; ++ray)
            painter.drawPie(disc, ray * FullTurn / rays, FullTurn / rays / 2);
    });
}

}  // namespace vusk

#include "moc_PaintedShapes.cpp"
