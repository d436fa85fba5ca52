#include <gmock/gmock.h>

#include <random>

#include "tutorial/overlay/ArrowPlacement.h"

namespace vusk {
namespace {

const QRectF Screen{0, 0, 1080, 1920};
constexpr double Reach = 150 + 34;

bool Overlaps(const QRectF& a, const QRectF& b) {
    return !a.intersected(b).isEmpty();
}

struct Case {
    const char* name;
    QRectF frame;
    std::vector<ArrowObstacle> obstacles;
    ArrowSide side;
};

/// Where the arrow goes, around a frame alone or with a text beside it.
TEST(ArrowPlacementTest, TheArrowStandsBesideItsTargetWhereItHidesNoText) {
    const QRectF wideButton{24, 1720, 1032, 176};
    const std::vector<Case> cases = {
        {"in the middle", {440, 800, 200, 120}, {}, ArrowSide::Above},
        {"at the top edge", {900, 20, 160, 110}, {}, ArrowSide::Below},
        {"a line of text above",
         {390, 1600, 300, 200},
         {{{0, 1500, 1080, 60}, 20}},
         ArrowSide::Right},
        {"text above and a wall of text on the right",
         {390, 1600, 300, 200},
         {{{0, 1500, 1080, 60}, 20}, {{700, 1400, 380, 520}, 20}},
         ArrowSide::Left},
        {"a wide button under a price", wideButton, {{{480, 1600, 120, 60}, 20}}, ArrowSide::Above},
        {"in a corner at the bottom", {930, 1780, 150, 140}, {}, ArrowSide::Above},
        {"at the left edge under the top", {0, 0, 100, 100}, {}, ArrowSide::Below},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ArrowPlacement placed = PlaceArrow(test.frame, Screen, test.obstacles);
        EXPECT_EQ(placed.side, test.side) << EnumName(placed.side);
        EXPECT_FALSE(Overlaps(placed.reach, test.frame));
        EXPECT_TRUE(Screen.contains(placed.reach));
        for (const ArrowObstacle& obstacle : test.obstacles)
            EXPECT_FALSE(Overlaps(placed.reach, obstacle.rect));
    }
}

/// A station's panel: its name and address, a row of four slots under them and two buttons under
/// the slots, each close to the next.
std::vector<ArrowObstacle> StationPanel() {
    const auto control = [](QRectF rect) { return ArrowObstacle{rect, 400, true}; };
    return {{{240, 1337, 278, 61}, 400},    {{240, 1400, 428, 42}, 400},
            control({36, 1540, 237, 172}),  control({293, 1540, 237, 172}),
            control({550, 1540, 237, 172}), control({807, 1540, 237, 172}),
            control({36, 1740, 490, 144}),  {{260, 1781, 114, 51}, 400},
            control({554, 1740, 490, 144})};
}

/// A slot at the left edge between a tall heading above and a text below: on the slot to its
/// right the arrow hides less than over either, but it would read as pointing at that slot.
std::vector<ArrowObstacle> SlotUnderATallHeading() {
    return {
        {{0, 800, 1080, 188}, 400}, {{0, 1212, 1080, 200}, 400}, {{262, 988, 237, 224}, 400, true}};
}

/// Around a slot, every place lies on the slot beside it, on a button or over the heading: the
/// arrow stands over the heading, since on the slot beside it it would read as pointing at that
/// one. Over a button under the slots, it stands between two slots, on neither.
TEST(ArrowPlacementTest, TheArrowLiesOnNoControlBesideItsTarget) {
    const struct {
        const char* name;
        QRectF target;
        std::vector<ArrowObstacle> panel;
    } cases[] = {{"the second slot", {293, 1540, 237, 172}, StationPanel()},
                 {"the third slot", {550, 1540, 237, 172}, StationPanel()},
                 {"the button under the slots", {554, 1740, 490, 144}, StationPanel()},
                 {"a slot under a tall heading", {0, 1000, 200, 200}, SlotUnderATallHeading()}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<ArrowObstacle> panel = test.panel;
        std::erase_if(panel, [&](const ArrowObstacle& item) { return item.rect == test.target; });
        const ArrowPlacement placed =
            PlaceArrow(test.target.adjusted(-12, -12, 12, 12), Screen, panel);
        EXPECT_EQ(placed.side, ArrowSide::Above) << EnumName(placed.side);
        EXPECT_TRUE(Screen.contains(placed.reach));
        for (const ArrowObstacle& other : panel) {
            const QRectF covered = placed.reach.intersected(other.rect);
            if (other.isControl)
                EXPECT_LE(covered.width() * covered.height(), 128 * 150 / 2) << "on a control";
        }
    }
}

TEST(ArrowPlacementTest, OverAWideButtonTheArrowMovesAlongItAwayFromATextInTheMiddle) {
    const QRectF button{24, 1720, 1032, 176};
    const QRectF price{490, 1560, 100, 60};
    const ArrowPlacement placed = PlaceArrow(button, Screen, {{price, 20}});
    EXPECT_EQ(placed.side, ArrowSide::Above);
    EXPECT_FALSE(Overlaps(placed.reach, price));
    // It stays as near the middle as it can.
    EXPECT_LT(std::abs(placed.tip.x()), 64 + 50 + 20);
    EXPECT_DOUBLE_EQ(placed.tip.y(), -button.height() / 2);
}

TEST(ArrowPlacementTest, ItKeepsItsSideUntilAnotherIsClearlyBetter) {
    const QRectF frame{440, 800, 200, 120};
    const ArrowPlacement below =
        PlaceArrow(frame, Screen, {}, ArrowPlacement{.side = ArrowSide::Below});
    EXPECT_EQ(below.side, ArrowSide::Below) << "No text is in the way of either side.";

    const QRectF text{0, 920, 1080, 200};
    const ArrowPlacement moved = PlaceArrow(frame, Screen, {{text, 20}}, below);
    EXPECT_EQ(moved.side, ArrowSide::Above) << "A text came below it.";

    const ArrowPlacement offScreen =
        PlaceArrow({440, 1800, 200, 120}, Screen, {}, ArrowPlacement{.side = ArrowSide::Below});
    EXPECT_NE(offScreen.side, ArrowSide::Below) << "Its side has left the screen.";
}

/// Whatever lies around it, the arrow's tip touches the frame and the arrow never covers it; it
/// leaves the screen only where no side has room.
TEST(ArrowPlacementTest, NoLayoutPutsTheArrowOverItsTarget) {
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto between = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const double width = between(20, 1080);
        const double height = between(20, 900);
        const QRectF frame{between(0, 1080 - width), between(0, 1920 - height), width, height};
        std::vector<ArrowObstacle> obstacles;
        for (int count = static_cast<int>(between(0, 12)); count > 0; --count)
            obstacles.push_back(
                {{between(0, 1000), between(0, 1850), between(10, 500), between(10, 200)},
                 between(0, 1) < 0.5 ? 20 : 0.15});

        const ArrowPlacement placed = PlaceArrow(frame, Screen, obstacles);
        EXPECT_FALSE(Overlaps(placed.reach, frame));
        const QPointF tip = placed.tip + frame.center();
        EXPECT_TRUE(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(tip));
        EXPECT_TRUE(placed.reach.adjusted(-0.5, -0.5, 0.5, 0.5).contains(tip));
        const bool hasRoom = frame.top() >= Reach || Screen.bottom() - frame.bottom() >= Reach ||
                             frame.left() >= Reach || Screen.right() - frame.right() >= Reach;
        const bool fitsAcross = frame.right() >= 64 + 16 && frame.left() <= 1080 - 64 - 16 &&
                                frame.bottom() >= 64 + 16 && frame.top() <= 1920 - 64 - 16;
        if (hasRoom && fitsAcross) EXPECT_TRUE(Screen.contains(placed.reach));
    }
}

}  // namespace
}  // namespace vusk
