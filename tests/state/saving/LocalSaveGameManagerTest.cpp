/*
 * Exercises a LocalSaveGameManager against the files of a test engine: a save game, a table of
 * paths and one of patrols. The tests put texts in place, call Load or Save through the fixture
 * and compare what the manager holds with what the files hold. Two of them save in a forked child
 * under a file size limit, so that a write breaks off midway, and the parent then reads what the
 * child left.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/net/JsonMapping.h"
#include "state/saving/LocalSaveGameManager.h"
#include "tests/state/FullSaveDocument.h"
#include "tests/state/StateTest.h"

namespace vusk::test {
namespace {

constexpr auto SaveFile = LocalSaveGameManager::SaveGameFile;
constexpr auto PathsFile = LocalSaveGameManager::PathsFile;
constexpr auto PatrolsFile = LocalSaveGameManager::PatrolsFile;

class LocalSaveGameManagerTest : public StateTest {
protected:
    // The callback writes to a local of this call, so the answer is right only because the manager
    // calls back before its Load returns. Without a call the answer is false.
    bool Load() {
        bool isLoaded = false;
        manager.Load([&](bool success) { isLoaded = success; });
        return isLoaded;
    }

    bool Save() {
        bool isSaved = false;
        manager.Save([&](bool success) { isSaved = success; }, SaveTarget::LocalOnly);
        return isSaved;
    }

    void Put(std::string_view name, std::string_view text) {
        ASSERT_TRUE(engine.files.Write(name, text));
    }

    /// Saves in a child process whose files cannot grow past `limit` bytes; `atLimit` is what the
    /// signal for that does. Answers the child's wait status: it exits with 1 for a failed save.
    int SaveWithFileSizeLimit(rlim_t limit, void (*atLimit)(int)) {
        // The limit and the signal handler belong to a process, and a lowered hard limit cannot be
        // raised again without privilege, so a child takes them on. It saves from its own copy of
        // the manager, game included.
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, atLimit);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            // _exit skips the exit handlers and destructors that the child inherited from the test
            // run.
            _exit(Save() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    LocalSaveGameManager manager;
};

TEST_F(LocalSaveGameManagerTest, TheFirstLoadWritesANewGame) {
    ASSERT_TRUE(Load());

    EXPECT_EQ(Read(*engine.files.Read(SaveFile))->version, 1);
    EXPECT_EQ(engine.files.Read(PathsFile), R"({"dataVersion":0,"paths":{}})");
    EXPECT_EQ(engine.files.Read(PatrolsFile), R"({"dataVersion":0,"paths":{}})");
    EXPECT_EQ(VuskDateTime::FallbackTimeUtc(), StartOfTests());
}

TEST_F(LocalSaveGameManagerTest, WhatIsSavedIsLoadedAgain) {
    Put(SaveFile, FullSaveDocument());
    ASSERT_TRUE(Load());
    const auto saved = manager.GetSaveGame();
    const int version = saved->version;
    manager.GetPaths()->paths.paths["u-1"] = {{52.5, 13.25}};
    manager.GetPaths()->patrols.paths["u-2"] = {{1, 2}, {3, 4}};
    ASSERT_TRUE(Save());

    // `saved` keeps the old object alive while the manager lets go of it, so the game compared
    // below must have come from the files.
    manager.SetSaveGame(nullptr, nullptr);
    ASSERT_TRUE(Load());
    EXPECT_EQ(ToJsonText(*manager.GetSaveGame()), ToJsonText(*saved));
    EXPECT_EQ(saved->version, version + 1);
    EXPECT_EQ(saved->lastModifiedUtc, StartOfTests());
    EXPECT_THAT(manager.GetPaths()->paths.paths.ValueOr("u-1"),
                testing::ElementsAre(Vector2d{52.5, 13.25}));
    EXPECT_EQ(manager.GetPaths()->patrols.paths.ValueOr("u-2").size(), 2U);

    manager.DeleteSaveGame(SaveTarget::All, {});
    for (const auto name : {SaveFile, PathsFile, PatrolsFile})
        EXPECT_FALSE(engine.files.Exists(name));
}

TEST_F(LocalSaveGameManagerTest, OnlyTheRawCopyIsNotMigrated) {
    Put(SaveFile, R"({"dataVersion":3})");
    manager.Initialize();
    ASSERT_TRUE(Load());

    EXPECT_EQ(manager.RawSaveGameOnStart()->dataVersion, 3);
    EXPECT_EQ(manager.GetSaveGame()->dataVersion, 5);
}

TEST_F(LocalSaveGameManagerTest, ADamagedFileFailsTheLoadAndIsLeftAlone) {
    std::vector<std::string> damaged{"null",
                                     "[]",
                                     "7",
                                     R"({"units":{}})",
                                     R"({"version":1e99})",
                                     "\xff\xfe",
                                     std::string(100'000, '[')};
    const std::string full = FullSaveDocument();
    // Prefixes of 0, 499, 998 and so on bytes: the empty file, then the full text cut short, never
    // the whole of it.
    for (std::size_t size = 0; size < full.size(); size += 499)
        damaged.push_back(full.substr(0, size));
    Owner listener;
    manager.OnSaveGameLoaded.Subscribe(&listener, [] { ADD_FAILURE(); });

    for (const std::string& text : damaged) {
        Put(SaveFile, text);
        manager.Initialize();
        EXPECT_EQ(manager.RawSaveGameOnStart(), nullptr);
        EXPECT_FALSE(Load());
        EXPECT_EQ(engine.files.Read(SaveFile), text);
    }
    EXPECT_EQ(LogCapture::Count("Unable to load save game: "), std::ssize(damaged));
}

TEST_F(LocalSaveGameManagerTest, ADamagedRouteFileIsAnEmptyTable) {
    Put(SaveFile, "{}");
    // The last text holds one well-formed route and one bad one: the whole table is dropped, not
    // just the bad entry.
    for (const auto& [text, message] : {std::pair{"null", "Deserialized data was null for "},
                                        {"", "Exception: "},
                                        {R"({"paths":{"a":[],"b":3}})", "Exception: "}}) {
        LogCapture::Clear();
        Put(PatrolsFile, text);
        ASSERT_TRUE(Load());
        EXPECT_TRUE(manager.GetPaths()->patrols.paths.empty());
        EXPECT_TRUE(LogCapture::Contains(message));
        // No paths file is put here, so each pass logs its absence too, and the load still
        // succeeds.
        EXPECT_TRUE(LogCapture::Contains(".paths. Path does not exist."));
    }
}

TEST_F(LocalSaveGameManagerTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    ASSERT_TRUE(Load());
    const auto before = engine.files.Read(SaveFile);

    // Half the present file's size stops the new text partway. With the signal ignored, the write
    // fails with an error instead of ending the child.
    const int status = SaveWithFileSizeLimit(before->size() / 2, SIG_IGN);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(engine.files.Read(SaveFile), before);
}

TEST_F(LocalSaveGameManagerTest, BeingKilledInASaveLeavesTheOldGameOrTheNew) {
    // Each file is larger than the one before, so a rising limit strikes inside each in turn.
    constexpr std::size_t PathPoints = 600;
    constexpr std::size_t PatrolPoints = 1200;
    std::set<std::string> outcomes;
    for (rlim_t limit = 0; limit < 26'000; limit += 1300) {
        manager.DeleteSaveGame(SaveTarget::All, {});
        ASSERT_TRUE(Load());
        manager.GetSaveGame()->playerName = "new";
        manager.GetPaths()->paths.paths["u"].resize(PathPoints);
        manager.GetPaths()->patrols.paths["u"].resize(PatrolPoints);

        const int status = SaveWithFileSizeLimit(limit, [](int) { std::raise(SIGKILL); });

        // The parent still holds the new game in memory, so it takes this load to show what the
        // child left in the files.
        ASSERT_TRUE(Load()) << limit;
        outcomes.insert(fmt::format("{} '{}' {} {}", WIFSIGNALED(status) ? "killed" : "done",
                                    manager.GetSaveGame()->playerName,
                                    manager.GetPaths()->paths.paths.ValueOr("u").size(),
                                    manager.GetPaths()->patrols.paths.ValueOr("u").size()));
    }
    // The outcomes follow the order of writing: save game, paths, patrols. "killed 'new' 600 0" is
    // a kill after the paths were in place and before the patrols were.
    EXPECT_THAT(outcomes,
                testing::UnorderedElementsAre("killed '' 0 0", "killed 'new' 0 0",
                                              "killed 'new' 600 0", "done 'new' 600 1200"));
    EXPECT_FALSE(LogCapture::Contains("Unable to load"));
}

}  // namespace

}  // namespace vusk::test
