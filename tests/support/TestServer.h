#pragma once

#include <memory>

#include "server/LocalServer.h"
#include "server/backend/BackendAdmin.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TestFiles.h"

namespace vusk::test {

/// The local server on a clock and in a folder of its own. Several games may share one.
class TestServer {
public:
    static constexpr const char* BaseUrl = "http://vusk.test";

    TestServer();

    server::LocalServer& operator*() { return *running; }
    server::LocalServer* operator->() { return running.get(); }

    server::BackendAdmin Admin() { return running->Admin(); }

    /// Starts anew on the same data, with `options` as they are now.
    void Restart();

    ManualClock clock{StartOfTests()};
    server::ServerOptions options;

private:
    TempFolder folder;
    std::unique_ptr<server::LocalServer> running;
};

}  // namespace vusk::test
