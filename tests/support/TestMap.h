#pragma once

#include <QPointF>
#include <memory>

#include "platform/base/Settings.h"
#include "platform/base/Vectors.h"
#include "tests/support/ScreenDriver.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestTransport.h"

namespace vusk {
class IVuskMap;
class SlippyMap;
}  // namespace vusk

namespace vusk::test {

/// The map scene with none of the game around it, looking at the middle of the generated town.
/// Without a server its tiles are only what the transport's rules answer.
class TestMap : public ScreenDriver {
public:
    static constexpr Vector2d Town{52.25, -1.4};

    explicit TestMap(TestTransport::Handler server = {});
    ~TestMap() override;

    Engine& GetEngine() override;
    IVuskMap& VuskMap();
    SlippyMap& Map();

    /// Takes the tiles of that style from the local server's address.
    void UseStyle(const std::string& styleId);
    /// Between places and canvas pixels.
    QPointF CanvasPointOf(Vector2d coords);
    Vector2d CoordsAt(QPointF canvasPoint);

    Settings settings;
    TestFiles files;
    TestTransport transport;

private:
    Engine engine;
    std::unique_ptr<Stage> stage;
};

}  // namespace vusk::test
