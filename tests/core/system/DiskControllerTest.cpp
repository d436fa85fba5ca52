/*
 * Free disk space is changed under a launched game to check the low-space warning and whether map
 * tiles may be kept in files, and sizes are checked as printed text. The game takes note of new
 * free space on a launch or when it regains focus, so a test sets the bytes first and then
 * triggers one of the two.
 */
#include <gmock/gmock.h>

#include <QLocale>

#include "core/system/DiskController.h"
#include "platform/slippy_map/TileFileCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

constexpr std::uint64_t Megabyte = 1024 * 1024;

struct DiskControllerTest : testing::Test {
    void ComeBackWith(std::uint64_t freeMegabytes) {
        game.files.freeBytes = freeMegabytes * Megabyte;
        game.GetEngine().OnApplicationFocus(true);
    }

    /// Placeholder: until the popup has its template, asking for it is only logged.
    auto Warnings() {
        // The sum counts a warning either way, as a shown popup or as a logged refusal.
        return game.Get<PopupHelper>().AllShownPopups().size() +
               LogCapture::Count("Cannot show popup: PopupDiskSpaceLow");
    }

    TestGame game;
};

TEST_F(DiskControllerTest, WarnsOnceARunBelowTheMinimum) {
    game.files.freeBytes = 150 * Megabyte;
    game.Launch();
    EXPECT_EQ(Warnings(), 0);
    // 150 MB gives no warning and 149 does, so the minimum itself is still enough.
    ComeBackWith(149);
    ComeBackWith(100);
    EXPECT_EQ(Warnings(), 1);

    // Cleared so that the next count holds the second launch's warning alone.
    LogCapture::Clear();
    game.Launch();
    EXPECT_EQ(Warnings(), 1);
}

TEST_F(DiskControllerTest, TilesStayOffTheDiskWhileTheyCouldFillIt) {
    game.Launch();
    game.Run(0.5);
    auto& cache = game.Get<TileFileCache>();
    cache.Write("http://127.0.0.1/tile", std::string(20 * Megabyte, 'x'));
    // With 20 MB cached, files are given up at 79 MB free and taken up again at 81.
    ComeBackWith(79);
    EXPECT_FALSE(cache.UsesFiles());
    ComeBackWith(81);
    EXPECT_TRUE(cache.UsesFiles());
}

TEST_F(DiskControllerTest, SizesReadInTheirLargestUnit) {
    const QString point = QLocale().decimalPoint();
    EXPECT_EQ(DiskController::BytesToString(0), "0B");
    EXPECT_EQ(DiskController::BytesToString(1023), "1023B");
    // -1536 / 1024 is -1.5: the sign stays, and the point follows the locale.
    EXPECT_EQ(DiskController::BytesToString(-1536), "-1" + point.toStdString() + "5KB");
    EXPECT_EQ(DiskController::MBToString(150), "150MB");
}

}  // namespace
}  // namespace vusk::test
