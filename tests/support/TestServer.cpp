/*
 * Runs a local server over one temporary folder and starts it anew with the current options.
 */
#include "tests/support/TestServer.h"

#include "platform/base/Log.h"

namespace vusk::test {

TestServer::TestServer() {
    options.dataFolder = folder.Path();
    options.baseUrl = BaseUrl;
    options.syncsToDisk = false;
    options.settings.Set(server::VerifySecretSetting, "verify-secret-of-tests");
    options.settings.Set(server::RankingSecretSetting, "ranking-secret-of-tests");
    Restart();
}

void TestServer::Restart() {
    // The old server is destroyed first, so two never exist on the same folder.
    running.reset();
    auto started = server::LocalServer::Start(clock, options);
    if (!started) Log::Fatal(started.Error());
    running = std::move(*started);
}

}  // namespace vusk::test
