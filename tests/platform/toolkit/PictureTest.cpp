/*
 * Draws shapes on a stage and checks single pixels or mapped points. ColorAt takes canvas
 * positions and reads the grabbed window, where black means that nothing was drawn.
 */
#include <gmock/gmock.h>

#include "platform/toolkit/PaintedShapes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

/// The window is half as large as the canvas, and black.
QColor ColorAt(TestStage& stage, int canvasX, int canvasY) {
    return stage.Grab().pixelColor(canvasX / 2, canvasY / 2);
}

TEST(PictureTest, AMissingSpriteIsLoggedAndNoNameLeavesTheArtFolder) {
    TestStage stage;
    auto& picture = stage.Show<Picture>(R"(Icon { size: 200; name: "stop"; color: "red" })");
    EXPECT_EQ(ColorAt(stage, 100, 100), Qt::red);
    for (const char* name : {"units/submarine", "../art/units/ambulance"}) {
        // Both names must leave the icon empty, also the second, which goes up a folder and back
        // down.
        picture.SetSprite(name);
        EXPECT_EQ(ColorAt(stage, 100, 100), Qt::black);
    }
    EXPECT_EQ(LogCapture::Count("Missing sprite"), 2);
}

TEST(PictureTest, ADiscFillsClockwiseAndDissolvesCompletely) {
    TestStage stage;
    auto& disc = stage.Show<Dissolve>("Dissolve { width: 200; height: 200; amount: 0.25 }");
    // A quarter turn clockwise from the top fills the upper right quadrant around {100, 100},
    // which holds {140, 60} but not {60, 60}.
    EXPECT_EQ(ColorAt(stage, 140, 60), Qt::white);
    EXPECT_EQ(ColorAt(stage, 60, 60), Qt::black);
    disc.SetEffectFactor(1);
    EXPECT_EQ(ColorAt(stage, 140, 60), Qt::black);
}

TEST(PictureTest, ASkewedImageMovesItsTopEdgeOnly) {
    TestStage stage;
    QQuickItem& image = stage.Show("SkewedImage { width: 100; height: 80; skewX: 45 }");
    // At 45 degrees the top edge moves by the height, 80 * tan(45°) = 80.
    EXPECT_NEAR(image.mapToItem(image.parentItem(), {0, 0}).x(), 80, 0.01);
    EXPECT_NEAR(image.mapToItem(image.parentItem(), {0, 80}).x(), 0, 0.01);
}

TEST(PictureTest, ARoundedRectangleKeepsToItsClipAndOpacity) {
    TestStage stage;
    stage.Show(R"(Item { width: 100; height: 200; clip: true; opacity: 0.5
                         Rectangle { width: 200; height: 200; radius: 80; color: "white" } })");
    // White at half opacity over black gives about 127. {140, 100} lies beyond the clip at 100,
    // and {4, 4} outside the corner's arc, about 107 from its centre {80, 80} with a radius of 80.
    EXPECT_NEAR(ColorAt(stage, 60, 100).red(), 127, 2);
    EXPECT_EQ(ColorAt(stage, 140, 100), Qt::black);
    EXPECT_EQ(ColorAt(stage, 4, 4), Qt::black);
}

}  // namespace
}  // namespace vusk::test
