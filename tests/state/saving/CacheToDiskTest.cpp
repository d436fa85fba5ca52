/*
 * Checks that values saved to disk can be read back, that failures end in log lines, and that
 * settings changes are gathered into one write.
 */
#include <gmock/gmock.h>

#include "state/saving/CacheToDisk.h"
#include "state/saving/LocalSettingsCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(CacheToDiskTest, KeepsAListUntilItIsDeleted) {
    const TestEngine engine;
    CacheToDisk::Save(std::vector{3, 1}, "list.json");
    EXPECT_THAT(CacheToDisk::LoadList<int>("list.json"), ElementsAre(3, 1));

    CacheToDisk::Delete("list.json");
    // Deleting a file that is already gone is silent; the one warning below comes from loading the
    // missing list.
    CacheToDisk::Delete("list.json");
    EXPECT_TRUE(CacheToDisk::LoadList<int>("list.json").empty());
    EXPECT_THAT(LogCapture::Warnings(), ElementsAre("result == null. Initializing empty list."));
    EXPECT_TRUE(LogCapture::Errors().empty());
}

TEST(CacheToDiskTest, FailuresAreOnlyLogged) {
    TestEngine engine;
    CacheToDisk::Save(std::string("seven"), "a.json");
    // The file holds a JSON string, which cannot be read as an int, so the caller gets no value.
    EXPECT_EQ(CacheToDisk::Load<int>("a.json"), std::nullopt);
    engine.files.freeBytes = 0;
    CacheToDisk::Save(7, "a.json");

    EXPECT_THAT(LogCapture::Errors(), ElementsAre(StartsWith("Unable to load a.json from disk: "),
                                                  StartsWith("Unable to save a.json to disk: ")));
}

TEST(LocalSettingsCacheTest, TheChangesOfOneFrameAreWrittenOnce) {
    TestEngine engine;
    engine.Services().Bind<LocalSettingsCache>();
    engine.Services().Start();
    engine.Get<LocalSettingsCache>().Apply([](auto& data) { data.exampleValue = true; });
    // An empty callback is accepted, and this second call in the same frame adds no further write.
    engine.Get<LocalSettingsCache>().Apply({});
    engine.Step(3);
    EXPECT_EQ(LogCapture::Count("Save local cache settings"), 1);

    // A second cache, initialized by hand, has to get the value from disk, which proves that the
    // write took place.
    LocalSettingsCache restarted;
    restarted.Initialize();
    EXPECT_TRUE(restarted.Cache()->exampleValue);
}

}  // namespace

}  // namespace vusk::test
