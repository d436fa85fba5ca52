#include "tests/support/TestServer.h"

namespace vusk::test {

TestServer::TestServer() {
    options.dataFolder = folder.Path();
    options.baseUrl = BaseUrl;
    Restart();
}

void TestServer::Restart() {
    running.reset();
    running = std::make_unique<server::LocalServer>(clock, options);
}

}  // namespace vusk::test
