/*
 * Holds the rasterizer's lines and convex fills against other ways of painting the same shape: a
 * slow formula that measures each pixel's distance, and Qt's own antialiased polygon. Both sides
 * start from equal black images, and the largest difference in a channel must stay within a small
 * tolerance. One test draws a series of lines with a single rasterizer and with a new one each
 * time, to show that nothing kept between drawings changes the picture.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <numbers>
#include <random>

#include "platform/base/Math.h"
#include "platform/slippy_map/Pixels.h"
#include "platform/slippy_map/StrokeRasterizer.h"

namespace vusk::test {
namespace {

// On black, the red channel reads directly as coverage times opacity: 100 means half.
constexpr QRgb Red = qRgb(200, 0, 0);

QImage Blank(int width = 40, int height = 40) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and blending would mix them into the result.
    image.fill(Qt::black);
    return image;
}

/// A line painted the slow way: each pixel by its distance from the nearest segment.
QImage PaintedPixelByPixel(QImage image, const std::vector<QLineF>& segments, double width,
                           QRgb color, double opacity) {
    // Coverage falls from full to none over one pixel, centred on the stroke's edge. For width 6
    // the reach is 3.5: pixels up to 2.5 from the line are full, and those from 3.5 on are
    // untouched.
    const double reach = width / 2 + 0.5;
    const auto strength = static_cast<std::uint32_t>(opacity * Pixels::WholeWeight);
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const QPointF pixel(column + 0.5, row + 0.5);
            double nearest = std::numeric_limits<double>::infinity();
            // The nearest segment alone decides, so a pixel near a joint is blended once, however
            // many segments pass it.
            for (const QLineF& segment : segments) {
                const QPointF along = segment.p2() - segment.p1();
                const double square = QPointF::dotProduct(along, along);
                // How far along the segment the closest point lies. Clamping it to the ends gives
                // round caps, and a segment of no length counts as its point, which also avoids a
                // division by zero.
                const double share =
                    square > 0
                        ? Math::Clamp01(QPointF::dotProduct(pixel - segment.p1(), along) / square)
                        : 0;
                const QPointF off = pixel - (segment.p1() + along * share);
                nearest = std::min(nearest, std::hypot(off.x(), off.y()));
            }
            // A stroke thinner than one pixel never gets full coverage: at width 0.3 the reach is
            // 0.65, which is then the most that a pixel can have.
            const double covered = nearest <= reach - 1 ? 1 : Math::Clamp01(reach - nearest);
            const auto coverage = static_cast<std::uint32_t>(covered * 255);
            // Needed because of the one added below, which at full opacity would give even an
            // uncovered pixel a weight of 1.
            if (coverage == 0) continue;
            const std::uint32_t weight = (coverage + 1) * strength / Pixels::WholeWeight;
            image.setPixel(column, row, Pixels::Mix(image.pixel(column, row), color, weight));
        }
    }
    return image;
}

/// The largest difference in any channel.
int Difference(const QImage& a, const QImage& b) {
    // Blue, green and red are compared and the alpha byte is left out. Both images must have the
    // same size, as the loops follow the first.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : {0, 8, 16})
                largest =
                    std::max(largest, std::abs(static_cast<int>(a.pixel(x, y) >> shift & 255U) -
                                               static_cast<int>(b.pixel(x, y) >> shift & 255U)));
    return largest;
}

TEST(StrokeRasterizerTest, ATranslucentLineIsEvenThroughItsJointsAndPastTheEdges) {
    QImage image = Blank();
    // Runs past the image on both sides and has a segment of no length at its joint.
    const std::vector<QLineF> line{
        {{-50, 20}, {20, 20}}, {{20, 20}, {20, 20}}, {{20, 20}, {70, -30}}};
    StrokeRasterizer(image).Draw(line, 6, Red, 0.5);
    // Half of 200 everywhere, also at the joint (20, 20), where blending the segments one after
    // the other would give 150.
    for (const QPoint on : {QPoint(0, 17), {0, 22}, {20, 20}, {39, 0}})
        EXPECT_EQ(qRed(image.pixel(on)), 100) << on.x() << ' ' << on.y();
    // The centre of row 16 is 3.5 from the line at y = 20, just out of reach, while that of row 17
    // is 2.5 away and fully covered.
    for (const QPoint off : {QPoint(0, 16), {0, 23}, {24, 23}, {39, 19}})
        EXPECT_EQ(qRed(image.pixel(off)), 0) << off.x() << ' ' << off.y();
}

TEST(StrokeRasterizerTest, PaintsWhatEachPixelsDistanceFromTheLineSays) {
    // The seed is fixed, so that a failing trial can be run again.
    std::mt19937 chance(3);
    // Wider than the image of 80 pixels, so that many lines cross its edges.
    std::uniform_real_distribution<double> place(-20, 100);
    std::uniform_real_distribution<double> thickness(0.3, 14);
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<QLineF> line;
        QPointF at(place(chance), place(chance));
        // One to seven segments, each starting where the one before it ended.
        for (int i = 0; i < 1 + trial % 7; ++i) {
            const QPointF next(place(chance), place(chance));
            line.emplace_back(at, next);
            at = next;
        }
        // A line that turns back onto itself, and one straight across a row or a column.
        if (trial == 0) line = {{{10, 40}, {70, 40}}, {{70, 40}, {70, 45}}, {{70, 45}, {10, 45}}};
        // Both lines run exactly along pixel centres, at 30.5 and 41.5.
        if (trial == 1) line = {{{-5, 30.5}, {85, 30.5}}, {{41.5, -3}, {41.5, 90}}};
        const double width = thickness(chance);
        const double opacity = trial % 3 == 2 ? 1 : 0.6;

        QImage image = Blank(80, 80);
        StrokeRasterizer(image).Draw(line, width, Red, opacity);
        // A difference of one is left for rounding.
        EXPECT_LE(Difference(image, PaintedPixelByPixel(Blank(80, 80), line, width, Red, opacity)),
                  1)
            << "trial " << trial;
    }
}

TEST(StrokeRasterizerTest, ALineDrawnAgainLooksAsIfDrawnAfresh) {
    const std::vector<QLineF> route{{{2, 5}, {30, 25}}, {{30, 25}, {38, 2}}};
    const std::vector<QLineF> across{{{0, 20}, {40, 18}}};
    std::vector<QLineF> moved = route;
    // Differs from `route` in its first point alone, so taking the two for the same line by their
    // width, colour or second segment would show in the picture.
    moved[0].setP1({6, 9});
    // As the map draws routes: a shadow, the line on it, and the next unit's the same way.
    const std::vector<std::tuple<const std::vector<QLineF>*, double, QRgb>> drawings{
        {&route, 8, qRgb(90, 0, 0)},
        {&route, 5, Red},
        {&across, 8, qRgb(0, 0, 90)},
        {&across, 5, qRgb(0, 0, 200)},
        {&route, 8, qRgb(90, 0, 0)},
        {&route, 5, Red},
        {&moved, 8, qRgb(90, 0, 0)},
        {&moved, 5, Red},
        {&route, 5, Red}};

    QImage kept = Blank();
    QImage fresh = Blank();
    // Lives through the whole series, while the other image gets a new rasterizer for every line.
    // Whatever this one keeps must not show when a line comes back after others, or in another
    // width or colour.
    StrokeRasterizer strokes(kept);
    for (const auto& [line, width, color] : drawings) {
        strokes.Draw(*line, width, color, 0.7);
        StrokeRasterizer(fresh).Draw(*line, width, color, 0.7);
        // Fatal, because the drawings pile up on the same images and one difference would carry
        // over into the later ones.
        ASSERT_EQ(kept, fresh);
    }
}

/// What the painter's own smoothing makes of the same polygon.
QImage FilledByPainter(QImage image, const std::vector<QPointF>& corners, QRgb color,
                       double opacity) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline would make the shape larger than its corners say.
    painter.setPen(Qt::NoPen);
    QColor fill(color);
    fill.setAlphaF(static_cast<float>(opacity));
    painter.setBrush(fill);
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
    return image;
}

// Corners at equal steps of the angle, starting to the right of the centre: six of them are 60
// degrees apart and make a hexagon. As y grows downwards in an image, they run clockwise on the
// screen.
std::vector<QPointF> Disc(QPointF center, double radiusX, double radiusY, int corners) {
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        points.emplace_back(center.x() + radiusX * std::cos(angle),
                            center.y() + radiusY * std::sin(angle));
    }
    return points;
}

TEST(StrokeRasterizerTest, FillsAConvexPolygonAsThePainterDoesInEitherOrder) {
    struct Case {
        const char* name;
        std::vector<QPointF> corners;
        double opacity;
    };
    // The disc around (3, 36) reaches to x = -7 and y = 44, beyond two edges of the image. The
    // square has its sides on pixel edges, so no pixel of it is partly covered.
    const std::vector<Case> cases{
        {"a disc", Disc({20.3, 19.7}, 12, 12, 28), 1},
        {"a flattened translucent disc", Disc({18, 22}, 14.5, 9.2, 28), 0.4},
        {"a disc over the edges", Disc({3, 36}, 10, 8, 28), 0.7},
        {"a hexagon", Disc({21.5, 17.25}, 15, 13, 6), 1},
        {"a square on pixel edges", {{10, 10}, {30, 10}, {30, 25}, {10, 25}}, 0.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QImage expected = FilledByPainter(Blank(), test.corners, Red, test.opacity);
        for (const bool isReversed : {false, true}) {
            std::vector<QPointF> corners = test.corners;
            // Turns the winding around, which must not decide what counts as inside.
            if (isReversed) std::ranges::reverse(corners);
            QImage image = Blank();
            StrokeRasterizer(image).FillConvex(corners, Red, test.opacity);
            // The painter measures coverage by area and rounds its blend its own way.
            EXPECT_LE(Difference(image, expected), 16);
            // Two empty images would agree as well, so something must have been painted.
            EXPECT_NE(image, Blank());
        }
    }
}

TEST(StrokeRasterizerTest, AnAxisAlignedFillCoversWholePixelsInsideAndHalvesOnItsEdges) {
    QImage image = Blank();
    StrokeRasterizer(image).FillConvex(
        std::vector<QPointF>{{10, 10.5}, {20, 10.5}, {20, 20}, {10, 20}}, Red, 1);
    // The left side at 10 takes in pixel 10, and the right side at 20 leaves out pixel 20, so
    // shapes that share a side would not both paint it.
    EXPECT_EQ(image.pixel(15, 15), Red);
    EXPECT_EQ(image.pixel(10, 19), Red);
    EXPECT_EQ(image.pixel(9, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 20), qRgb(0, 0, 0));
    // Row 10 spans 10 to 11 and the fill starts at 10.5, so half of 200 is expected, with a little
    // room for rounding.
    EXPECT_NEAR(qRed(image.pixel(15, 10)), 100, 2);
}

}  // namespace
}  // namespace vusk::test
