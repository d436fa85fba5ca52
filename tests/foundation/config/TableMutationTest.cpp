/*
 * Copies the shipped tables and assets into a temporary folder, damages one CSV file per case and
 * loads the whole folder again. A load may succeed or fail, but a failure has to mention the
 * damaged file. The damage is undone at the end of the loop body, so every case starts from intact
 * files.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/config/GameData.h"
#include "platform/base/Files.h"
#include "tests/support/Mutator.h"
#include "tests/support/TestFiles.h"

// The shipped tables, one of them damaged: the game's data either reads, or is refused with the
// name of the file, and nothing crashes on the way.

namespace vusk::test {
namespace {

constexpr int Cases = 40;

TEST(TableMutationTest, ADamagedTableIsRefusedByNameOrRead) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    for (const char* part : {"tables", "assets"})
        fs::copy(ContentPath(part), folder.Path() / part, fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const char* part : {"tables", "assets"})
        for (const auto& entry : fs::directory_iterator(folder.Path() / part))
            if (entry.path().extension() == ".csv") files.push_back(entry.path());
    // The order of directory iteration is unspecified; without sorting, the same seed and case
    // could pick another file on another machine.
    std::ranges::sort(files);
    ASSERT_GT(files.size(), 20U);
    ASSERT_TRUE(GameData::Load(folder.Path()));

    const std::uint64_t seed = Mutator::SuiteSeed();
    int refused = 0;
    for (int index = 0; index < Cases; ++index) {
        // Seeded from the suite's seed and the index, so a case does not depend on how much the
        // earlier ones drew.
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        const fs::path& file = files[mutator.Below(files.size())];
        const std::string intact = *ReadFile(file);
        ASSERT_TRUE(WriteFile(file, mutator.Bytes(intact)));
        SCOPED_TRACE(fmt::format("seed {}, case {}: {} of {}", seed, index, mutator.Last(),
                                 file.filename().string()));

        const auto data = GameData::Load(folder.Path());
        if (!data) {
            ++refused;
            EXPECT_THAT(data.Error(), testing::HasSubstr(file.stem().string()));
        }
        // Otherwise damage would pile up, and a load could fail over a file that this case did not
        // pick.
        ASSERT_TRUE(WriteFile(file, intact));
    }
    // A run in which nothing was refused would never have checked an error text.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vusk::test
