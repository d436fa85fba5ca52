#pragma once

#include <QSize>
#include <cstdint>
#include <functional>

#include "platform/base/Settings.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

class Device;
class HttpTransport;
class LocationService;
class ProfileFiles;
class SoundDevice;

/// What the world around the game supplies: the desktop shell for a player, the harness for a test.
/// All that is referred to outlives the game.
struct GameEnvironment {
    const Clock& clock;
    Device& device;
    ProfileFiles& files;
    HttpTransport& transport;
    SoundDevice& sound;
    LocationService& location;
    Settings settings;
    std::uint64_t seed = 0;
    QSize windowSize{540, 960};
    /// Runs after the game's own bindings, to add the device's services or to replace any.
    std::function<void(ServiceContainer&)> bindDevice;
};

/// The whole game, from its services to its window. It does nothing unless its engine is stepped.
class Game {
public:
    explicit Game(GameEnvironment environment);
    ~Game();

    Engine& GetEngine() { return engine; }
    Stage& GetStage() { return stage; }

private:
    void InstallPlatform();

    GameEnvironment environment;
    Engine engine;
    Stage stage;
};

}  // namespace vusk
