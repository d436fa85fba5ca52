#include <benchmark/benchmark.h>

#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/MapSurface.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/MapTiles.h"
#include "tests/support/TestMap.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

/// Stripes over half of the view, and routes that wind across it.
void PaintBusyGround(GroundPainter& painter, int routeCount) {
    if (routeCount == 0) return;
    const GroundRect outside{0, -1e6, 1e6, 1e6};
    painter.FillRect(outside, {0, 0, 0, 0.2F});
    painter.FillStripes(outside, {}, {0, 0, 0, 0.2F});
    for (int route = 0; route < routeCount; ++route) {
        std::vector<Vector3> points;
        for (int i = 0; i < 40; ++i)
            points.push_back(
                {route * 25 - 250 + 60 * std::sin(i * 0.5 + route), 0, i * 15.0 - 300});
        painter.DrawLine(points, 10, {0, 0, 0, 0.5F});
        painter.DrawLine(points, 7, {1, 0, 0});
    }
}

/// One frame of a pan over loaded tiles at 540 × 960, up to the pixels in the window. The argument
/// is the number of routes in view.
void PanMap(benchmark::State& state) {
    TestServer server;
    TestMap map([&](const HttpRequest& request) { return server->Handle(request); });
    MapDrawingHook drawing(DrawOrder::Lines, [&](GroundPainter& painter) {
        PaintBusyGround(painter, static_cast<int>(state.range()));
    });
    map.Map().AddDrawing(drawing);
    LoadVisibleTiles(map);
    QQuickWindow& window = map.GetStage().Window();
    window.show();

    for (double sway = 1e-5; [[maybe_unused]] const auto iteration : state) {
        map.Map().SetCenter(TestMap::Town + Vector2d{sway = -sway, 0});
        map.Step();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &draw);
    }
}
BENCHMARK(PanMap)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk::test
