/*
 * Checks which addresses the device agrees to open: web pages, and existing files of the game's
 * own help. An empty address stands for a refusal.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/DesktopDevice.h"

namespace vusk::test {
namespace {

TEST(DesktopDeviceTest, OpensWebPagesAndThePagesOfTheGamesContentAlone) {
    // The path is canonical because the answer is too: "help/en/../index.html" gives the same
    // address, while "help/../../CMakeLists.txt" is judged by where it ends up and refused.
    const QUrl help = QUrl::fromLocalFile(
        ToQt(std::filesystem::canonical(ContentPath("help/index.html")).native()));
    const std::pair<const char*, QUrl> cases[] = {
        {"https://www.openstreetmap.org/copyright",
         QUrl("https://www.openstreetmap.org/copyright")},
        {"http://127.0.0.1:8470/", QUrl("http://127.0.0.1:8470/")},
        {"help/index.html", help},
        {"help/en/../index.html", help},
        {"help/missing.html", {}},
        {"help/../../CMakeLists.txt", {}},
        {"tables/GameSettings.csv", {}},
        {"/etc/hostname", {}},
        {"file:///etc/hostname", {}},
        {"market://details?id=vusk", {}},
        {"", {}},
    };
    for (const auto& [url, address] : cases)
        EXPECT_EQ(DesktopDevice::AddressToOpen(url), address) << url;
}

}  // namespace
}  // namespace vusk::test
