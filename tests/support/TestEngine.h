#pragma once

#include "platform/base/Settings.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestTransport.h"

namespace vusk::test {

/// An engine with files, settings and HTTP but none of the game, for testing a few classes alone:
/// bind them in `Services()` and start it. `TestGame` is the whole game.
class TestEngine : public FrameStepper {
public:
    explicit TestEngine(std::uint64_t seed = 1) : engine(clock, seed) {
        Services().BindInstance(settings);
        Services().BindInstance<ProfileFiles>(files);
        Services().BindInstance<HttpTransport>(transport);
        Services().Bind<HttpClient>();
        Services().Bind<BackendClient>();
        Services().Start();
    }

    Engine& GetEngine() override {
        engine.MakeCurrent();
        return engine;
    }

    ServiceContainer& Services() { return GetEngine().Services(); }

    Settings settings;
    TestFiles files;
    TestTransport transport;

private:
    Engine engine;
};

}  // namespace vusk::test
