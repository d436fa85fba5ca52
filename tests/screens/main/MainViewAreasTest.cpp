/*
 * Drives the main view through the choice of places for play areas, with a geocoder that answers
 * only when a test tells it to. A test requests one or more places, taps the map, confirms and
 * then hands out a road, so it can look at the state between these steps. The accepted places and
 * the failures come back through callbacks into the fixture's members. Refusals leave the request
 * open, while cancelling or leaving the view ends it with an error.
 */
#include "map/areas/PlayAreasController.h"
#include "map/geo/MapMath.h"
#include "map/grid/GridController.h"
#include "tests/screens/main/MainViewFixture.h"

namespace vusk::test {
namespace {

class MainViewAreasTest : public MainViewFixture {
protected:
    // The callbacks write into the fixture's members, so they may run long after Request has
    // returned. With a count above one the view asks for the places in turn.
    void Request(int count, bool isRelocation) {
        Get<PlayAreasController>().RequestPlayAreaLocation(
            count, isRelocation, [this](const auto& found) { places = found; },
            [this] { ++errors; });
    }

    // Leaves the search for a road waiting in the geocoder, so the proposal is decided only when
    // the test calls Answer.
    void Propose(Vector2d coords) {
        TapMap(coords);
        TapTerm("Common/Confirm");
    }

    // Sums the differences of the three channels, so slightly blended pixels still match: 1F B9 54
    // against 25 B0 5A gives 6 + 9 + 6 = 21 and is near, while a sum of 24 is not.
    static bool IsNear(const QColor& seen, const QColor& wanted) {
        return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
                   std::abs(seen.blue() - wanted.blue()) <
               24;
    }

    // Replaced as a whole by the success callback, so it stays empty until every requested place
    // has been accepted.
    std::vector<VuskLocationWithFeatures> places;
    int errors = 0;
};

TEST_F(MainViewAreasTest, ANewAreaMustLieOnAFreeRoadAtHome) {
    Request(1, false);
    Wait();
    // With no place tapped yet, confirming only logs a message and leaves the request open.
    TapTerm("Common/Confirm");
    EXPECT_TRUE(LogCapture::Contains("User did not set spawn position"));

    Propose(At(200, 200));
    geocoder.Answer();
    // One distant place is refused three times: for a road without a country code, for one in DE,
    // and for one 0.0021 degrees away, which is some 230 metres at most. The place stays proposed
    // after a refusal, so confirming again is enough to start the next search.
    Propose(At(5000, 0));
    geocoder.Answer(HeldGeocoder::Town(""));
    TapTerm("Common/Confirm");
    geocoder.Answer(HeldGeocoder::Town("DE"));
    TapTerm("Common/Confirm");
    geocoder.Answer(HeldGeocoder::Town(), {0.0021, 0});
    // A tap on the station marks its place, which lies in the home area's locked zone.
    View().OnClickSceneObject(&Building());
    EXPECT_EQ(CurrentMode(), Mode::RequestNewPlayArea);
    EXPECT_EQ(View().NewAreaLocation(), Building().Coords());
    TapTerm("Common/Confirm");
    geocoder.Answer();
    EXPECT_TRUE(places.empty());

    Propose(At(5000, 0));
    geocoder.Answer();
    ASSERT_EQ(places.size(), 1);
    EXPECT_LT(MapMath::Distance(places[0].Coords(), At(5000, 0)), 3);
    // A refused place is no failure of the request, so the error callback has stayed silent
    // throughout. A new area also leaves the existing building standing, unlike a relocation.
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(Saved().buildings.size(), 1);
    EXPECT_FALSE(Get<PlayAreasController>().IsAreaSpawnMode());
}

// The first guide says that the area begins in the green square that the pin points at; the
// square holds the pin's tip wherever in its cell the pin stands, up to the cell's corners.
TEST_F(MainViewAreasTest, ThePinPointsIntoTheSquareThatItMarks) {
    const auto& grid = Get<GridController>();
    const CellPosition cell = grid.ToCellPosition(At(5000, 0));
    const Vector2d centre = grid.CellPosToCoords(cell);
    // The steps to the neighbouring centres are measured through the grid, so the corners come out
    // right whatever the size and slant of a cell.
    const Vector2d alongX = grid.CellPosToCoords(cell + CellPosition{1, 0, 0}) - centre;
    const Vector2d alongZ = grid.CellPosToCoords(cell + CellPosition{0, 0, 1}) - centre;
    const QColor outline(0x1F, 0xB9, 0x54);
    Request(1, false);
    Wait();

    for (const auto& [x, z] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // Just inside a corner: a cell reaches half-way to its neighbours.
        TapMap(centre + alongX * (0.45 * x) + alongZ * (0.45 * z));
        ASSERT_TRUE(View().NewAreaLocation());
        const Vector2d pin = *View().NewAreaLocation();
        // Guards the choice of 0.45: a pin that had slipped over the edge would mark the
        // neighbouring cell, and the test would no longer look at a corner.
        ASSERT_EQ(grid.ToCellPosition(pin), cell);
        const QImage image = Screenshot("new-area-pin-" + std::to_string(x) + std::to_string(z));
        // Canvas units are halved to give pixels of the screenshot.
        const Vector2d tip =
            Get<MapCamera>().WorldToCanvas(Get<IVuskMap>().GeoToWorldPosition(pin)).value() / 2;
        // The square's bold outline, looked for within a little more than a cell of the tip.
        const int reach = 260;
        // The window may reach past the image, where no pixel can be read: a tip at column 100
        // gives a left edge of -160, and the cut drops the columns below 0.
        const QRect around = QRect(QPoint(tip.x - reach, tip.y - reach), QSize(2, 2) * reach)
                                 .intersected(image.rect());
        // Starts out null, and uniting a null rectangle with another gives the other, so this
        // grows into the bounds of all matching pixels. Matches at (10, 5) and (14, 9) give a
        // square at (10, 5) that is 5 wide and 5 high.
        QRect square;
        for (int row = around.top(); row <= around.bottom(); ++row)
            for (int column = around.left(); column <= around.right(); ++column)
                if (IsNear(image.pixelColor(column, row), outline)) square |= {column, row, 1, 1};
        SCOPED_TRACE(testing::Message()
                     << "corner " << x << "," << z << ": square " << square.x() << "," << square.y()
                     << " " << square.width() << "x" << square.height());
        // Tells a missing outline, or a mere speck of its colour, apart from a square in the wrong
        // place.
        EXPECT_GT(square.width(), 40);
        EXPECT_TRUE(square.contains(QPoint(tip.x, tip.y))) << "tip " << tip.x << "," << tip.y;
    }
}

TEST_F(MainViewAreasTest, APlaceInTheLockedZoneIsRefusedAloud) {
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        Request(1, false);
        Wait(1);
        EXPECT_TRUE(Sees(language == "German" ? "Tippe auf einen Ort für dein neues Gebiet"
                                              : "choose a place for your new area"));
        // At the overview, the station and its label cover the locked zone around it.
        const Vector2d station =
            Get<MapCamera>().WorldToCanvas(Get<IVuskMap>().GeoToWorldPosition(At(40, 20))).value();
        // Tapped directly, because TapMap would centre the place and zoom in, and the overview
        // would be lost.
        Tap(QPointF(station.x, station.y));
        Wait();
        TapTerm("Common/Confirm");
        geocoder.Answer();
        Wait(0.3);
        EXPECT_TRUE(Sees(language == "German" ? "Dieser Teil der Karte ist gesperrt."
                                              : "This part of the map is locked."));
        Screenshot(language == "German" ? "main-new-area-locked-de" : "main-new-area-locked");
        EXPECT_EQ(CurrentMode(), Mode::RequestNewPlayArea);
        EXPECT_TRUE(places.empty());
        // The refusal has left the request open, so it is ended here before the next language
        // makes its own.
        TapTerm("Common/Cancel");
        Wait();
    }
    // The language is set through a static function and not through the fixture, and other tests
    // look for English texts.
    Localization::SetCurrentLanguage("English");
}

TEST_F(MainViewAreasTest, APlaceInTheLockedZoneIsToldAtTheTapBeforeTheRoadIsSought) {
    Request(1, false);
    Wait(1);
    TapMap(At(5000, 0));
    EXPECT_FALSE(Sees("This part of the map is locked."));

    TapMap(At(200, 200));
    EXPECT_TRUE(Sees("This part of the map is locked."));
    // The coordinates alone are enough for this warning; a search starts only with the
    // confirmation below.
    EXPECT_TRUE(geocoder.waiting.empty());
    Screenshot("main-new-area-locked-at-tap");
    // The place stays proposed, and accepting it is refused as before.
    ASSERT_TRUE(View().NewAreaLocation());
    EXPECT_LT(MapMath::Distance(*View().NewAreaLocation(), At(200, 200)), 3);
    EXPECT_EQ(CurrentMode(), Mode::RequestNewPlayArea);
    TapTerm("Common/Confirm");
    geocoder.Answer();
    EXPECT_TRUE(places.empty());
}

TEST_F(MainViewAreasTest, ARelocationMovesNothingBeforeItsLastPlace) {
    Request(2, true);
    Propose(At(600, 0));
    Screenshot("main-new-area");
    geocoder.Answer();
    EXPECT_TRUE(Sees("area 2 of 2"));
    Propose(At(6000, 0));
    // An answer from FR is not taken for the second place. The first place is kept, nothing has
    // moved yet, and the second can be confirmed again.
    geocoder.Answer(HeldGeocoder::Town("FR"));
    EXPECT_EQ(Saved().buildings.size(), 1);

    TapTerm("Common/Confirm");
    geocoder.Answer();
    ASSERT_EQ(places.size(), 2);
    // The first of the two places becomes the start. The building is taken up, and two purchases
    // wait to be placed again, matching the fixture's one station and one engine.
    EXPECT_EQ(Hub().StartLocation(), places[0].Coords());
    EXPECT_TRUE(Saved().buildings.empty());
    EXPECT_EQ(Saved().unplacedPurchases.size(), 2);
}

TEST_F(MainViewAreasTest, ALateAnswerDoesNotFinishACancelledRelocationNorTheNext) {
    Request(1, true);
    Propose(At(600, 0));
    TapTerm("Common/Cancel");
    Request(1, true);
    // The only search waiting belongs to the cancelled request, but its answer arrives while the
    // second request is open and must not count for it. The single error comes from the
    // cancelling.
    geocoder.Answer();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(places.empty());
    EXPECT_EQ(Saved().buildings.size(), 1);

    Propose(At(600, 0));
    EXPECT_EQ(geocoder.waiting.size(), 1) << "The accept button works again.";
    // Leaving for another view ends the request as Cancel does, which gives the second error.
    Tap(FindItem("settings"));
    Step(2);
    EXPECT_EQ(errors, 2);
    EXPECT_FALSE(Get<PlayAreasController>().IsAreaSpawnMode());
}

TEST_F(MainViewAreasTest, ANewStartTakesUpTheBuildingsOnlyAfterTheTutorial) {
    // The order matters: the first pass leaves the building standing, so the second still has one
    // to take up.
    for (const bool isTutorialFinished : {false, true}) {
        Saved().isTutorial3Finished = isTutorialFinished;
        View().ChangeViewMode(Mode::ConfirmStartLocation);
        Propose(At(600, 0));
        // Subtracting the two places turns an offset of 50 into the degrees that Answer expects.
        // The start must follow the road to (600, 50) and not stay at the tapped place.
        geocoder.Answer(HeldGeocoder::Town(), At(0, 50) - At(0, 0));
        EXPECT_LT(MapMath::Distance(Hub().StartLocation(), At(600, 50)), 3);
        EXPECT_EQ(Saved().buildings.empty(), isTutorialFinished);
        EXPECT_EQ(CurrentMode(), Mode::Normal);
    }
}

}  // namespace
}  // namespace vusk::test
