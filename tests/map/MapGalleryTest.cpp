/*
 * Renders a play area with a route through it, checks pixels against the route's coordinates and
 * saves screenshots. DrawGallery does the work for both tests: it first measures on the bare map
 * that the route follows the streets, then adds the line and takes a picture for each style and
 * zoom, and in the end looks for the line's colour in the middle pixel. That last check relies on
 * the map having been centred on a point of the route. The second test puts another map into the
 * server before it draws.
 */
#include <gtest/gtest.h>

#include "map/grid/GridController.h"
#include "map/lines/VuskPathRenderer.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/MapStyleController.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"
#include "server/geodata/Dataset.h"
#include "tests/support/TestWorld.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

/// Draws an area with a route, in each style and at three zooms, into
/// "build/screenshots/map-<place>-<style>-<zoom>.png".
class MapGalleryTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    void DrawGallery(std::string_view place, Vector2d centre) {
        Begin();
        // These layers become transparent so that nothing in them covers the map in the pictures.
        for (const Layer layer : {Layer::Views, Layer::Overlays, Layer::Loading, Layer::Popups})
            GetStage().GetLayer(layer).setOpacity(0);
        // At the town's origin area 0 is used as it is; any other centre needs an area of its own.
        const int area = centre == At(0, 0) ? 0 : AddArea(centre);
        const SceneUnit& parked = AddUnit(AddBuilding(BuildingType::Firestation, centre, area));
        Run(1);
        EXPECT_EQ(Get<GridController>().FindPlayAreaCellCount(area), 13);

        std::vector<Vector2d> route;
        // A difference of two coordinates, taken at the origin and applied to both sides of the
        // centre, which therefore lies halfway between the ends of the route.
        const Vector2d offset = At(350, 420) - At(0, 0);
        Get<VuskRoutingService>().GetRouteAsync({centre - offset, centre + offset},
                                                [&route](auto found) { route = found; });
        // The callback above fills the local `route`, so the game has to run before the route is
        // read.
        Run(1);
        ASSERT_GT(route.size(), 10U);
        // Puts the middle point of the route at the centre of the screen, where the colour check
        // at the end expects the line.
        Get<SlippyMap>().SetCenter(route[route.size() / 2]);

        LookAt(MapStyle::Default, 18);
        // The grid is off only while the bare streets are measured, and is back for the
        // screenshots.
        Get<GridController>().SetIsGridEnabled(false);
        // The labels of places and buildings would hide parts of the streets.
        SetCulled(GetStage().GetLayer(Layer::Labels), true);
        const QImage streets = Grab();
        SetCulled(GetStage().GetLayer(Layer::Labels), false);
        EXPECT_GT(ShareOnStreets(streets, route, {}), 0.9);
        // The same route moved sideways by 25 must hit streets clearly less often. Without this
        // check a picture that is bright all over would pass the one above.
        EXPECT_LT(ShareOnStreets(streets, route, At(0, 25) - At(0, 0)), 0.6);
        Get<GridController>().SetIsGridEnabled(true);

        // Outside the scene, so that it stays at the start of its route.
        SceneUnit unit(std::make_shared<PlayerUnit>());
        unit.playerUnit->dataId = parked.UnitId();
        unit.playerUnit->coords = route.front();
        unit.playerUnit->state = PlayerUnitState::MoveToOp;
        auto& line = Spawn<VuskPathRenderer>();
        line.SetSceneUnit(&unit);
        line.SetPath(route);
        Run(5);
        for (const MapStyle style : {MapStyle::Default, MapStyle::Dark, MapStyle::Sattelite}) {
            for (const int zoom : {13, 16, 18}) {
                LookAt(style, static_cast<float>(zoom));
                Screenshot(fmt::format("map-{}-{}-{}", place, EnumName(style), zoom));
            }
        }
        LookAt(MapStyle::Default, 18);
        // The line must be far redder than the ground: a pixel with red 200 and green 90 passes, a
        // light street with 250 and 250 does not.
        const QColor middle = Grab().pixelColor(streets.rect().center());
        EXPECT_GT(middle.red(), 2 * middle.green()) << "The fire engine's line is not there";
    }

private:
    void LookAt(MapStyle style, float zoom) {
        Get<MapStyleController>().SetMapStyle(style);
        Get<SlippyMap>().SetZoom(zoom);
        // Gives the map half a second to take on the new style and zoom before the caller grabs a
        // picture.
        Run(0.5);
    }

    /// In the light style streets are the brightest ground. It looks between the letters of their
    /// names too.
    static bool IsStreet(const QImage& picture, QPoint pixel) {
        constexpr int StreetRed = 250;
        // Two pixels each way make a square of 25, and one bright pixel in it is enough. Those
        // beyond the picture's edge are skipped.
        constexpr int Reach = 2;
        for (int y = -Reach; y <= Reach; ++y) {
            for (int x = -Reach; x <= Reach; ++x) {
                const QPoint near = pixel + QPoint(x, y);
                if (picture.valid(near) && qRed(picture.pixel(near)) >= StreetRed) return true;
            }
        }
        return false;
    }

    /// Of what the picture holds of the route, once that is moved by `shift`.
    double ShareOnStreets(const QImage& picture, const std::vector<Vector2d>& route,
                          Vector2d shift) {
        constexpr int SamplesPerStep = 4;
        const auto& camera = Get<MapCamera>();
        int seen = 0;
        int onStreet = 0;
        for (std::size_t step = 1; step < route.size(); ++step) {
            for (int sample = 0; sample < SamplesPerStep; ++sample) {
                // Walks from the later point back to the earlier one at 0, 1/4, 2/4 and 3/4 of the
                // way. The earlier point is left to the step before it, so no point is sampled
                // twice.
                const Vector2d coords =
                    route[step] + shift + (route[step - 1] - route[step]) * sample / SamplesPerStep;
                const auto point = camera.WorldToCanvas(Get<SlippyMap>().CoordsToWorld(coords));
                // Samples that are off the canvas or outside the picture count neither as seen nor
                // as missed.
                if (!point) continue;
                // Converts canvas units to pixels: a picture 2000 wide of a screen 1000 wide gives
                // 2.
                const double scale = picture.width() / camera.ScreenSize().x;
                const QPoint pixel = (QPointF(point->x, point->y) * scale).toPoint();
                if (!picture.valid(pixel)) continue;
                ++seen;
                if (IsStreet(picture, pixel)) ++onStreet;
            }
        }
        // Keeps the share from resting on a handful of samples. With none seen the division gives
        // NaN, which fails both of the caller's comparisons too.
        EXPECT_GT(seen, 20);
        return static_cast<double>(onStreet) / seen;
    }
};

TEST_F(MapGalleryTest, TheGeneratedTown) {
    DrawGallery("town", At(0, 0));
}

TEST_F(MapGalleryTest, Copenhagen) {
    const char* shared = std::getenv("VUSK_SHARED");
    if (!shared) GTEST_SKIP() << "VUSK_SHARED is not set";
    const auto map =
        server::Dataset::Load(std::filesystem::path(shared) / "maps/copenhagen.osm.pbf");
    ASSERT_TRUE(map) << map.Error();
    // The map is set before the restart, and the world begins only after it, inside DrawGallery.
    server->options.map = *map;
    server->Restart();
    DrawGallery("copenhagen", {(*map)->About().centre.lat, (*map)->About().centre.lon});
}

}  // namespace
}  // namespace vusk::test
