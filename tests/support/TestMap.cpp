/*
 * Sets up the slippy map and its scene on a bare engine, without the game's own startup. The
 * constructor binds all services before it starts them, then loads the scene, picks a tile style,
 * places the camera and runs two frames. The conversions between places and canvas pixels go
 * through the map's world coordinates and the camera.
 */
#include "tests/support/TestMap.h"

#include "core/startup/CoroutineRunner.h"
#include "map/view/MapScene.h"
#include "map/view/VuskOnlineMap.h"
#include "platform/base/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/SlippyMapInstaller.h"
#include "platform/slippy_map/TileService.h"
#include "platform/toolkit/SceneManager.h"
#include "tests/support/TestServer.h"

namespace vusk::test {

TestMap::TestMap(TestTransport::Handler server)
    : transport(std::move(server)),
      engine(clock, 1),
      stage(std::make_unique<Stage>(engine, QSize(540, 960))) {
    // Set before the services start, so that the address is there for whichever of them reads it.
    settings.Set("serverUrl", TestServer::BaseUrl);
    ServiceContainer& services = engine.Services();
    services.BindInstance(settings);
    services.BindInstance<ProfileFiles>(files);
    services.BindInstance<HttpTransport>(transport);
    services.Bind<HttpClient>();
    services.Bind<CoroutineRunner>();
    InstallSlippyMap(services);
    services.Bind<VuskOnlineMap, IVuskMap>();
    services.Start();

    Scene scene;
    LoadMapScene(scene);
    UseStyle("light");
    Map().SetCenter(Town);
    Map().SetZoom(16);
    Step(2);
}

TestMap::~TestMap() {
    // Runs before any member is destroyed, so the services shut down while the stage, transport,
    // files and settings still exist.
    engine.Shutdown();
}

Engine& TestMap::GetEngine() {
    engine.MakeCurrent();
    return engine;
}

IVuskMap& TestMap::VuskMap() {
    return Get<IVuskMap>();
}

SlippyMap& TestMap::Map() {
    return Get<SlippyMap>();
}

void TestMap::UseStyle(const std::string& styleId) {
    // For "light" the pattern's {mapid} becomes "light", and the map type chosen below is
    // "test.light".
    const std::string url = Text::Replace(TileService().RasterUrlPattern(), "{mapid}", styleId);
    Map().RegisterProvider("test", {{styleId, url}});
    Map().SetMapType("test." + styleId);
}

QPointF TestMap::CanvasPointOf(Vector2d coords) {
    const Vector2d point = Get<MapCamera>().WorldToCanvas(Map().CoordsToWorld(coords)).value();
    return {point.x, point.y};
}

Vector2d TestMap::CoordsAt(QPointF canvasPoint) {
    // The way back from `CanvasPointOf`: from the canvas to the ground, then to coordinates. The
    // canvas point has to lie over the ground, or there is no value to take.
    return Map().WorldToCoords(
        Get<MapCamera>().CanvasToGround({canvasPoint.x(), canvasPoint.y()}).value());
}

}  // namespace vusk::test
