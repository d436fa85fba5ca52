/*
 * Sends marked save copies to a test server and checks which of them replace the copy it already
 * holds. Each table row brings the account into a starting state, makes one upload and reads the
 * account back. A taken upload must leave its own document and mark, while a refused one must
 * leave the document, the mark and the data version untouched. A separate test covers writes to
 * other keys.
 */
#include <gmock/gmock.h>

#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using Code = BackendErrorCode;
using Mark = api::SaveCopyMark;

/// What the backend holds before the upload: nothing, a copy of a line, the copy of an older game,
/// which names no line, or nothing since the copy of a line was removed.
enum class Held { Nothing, Line, OlderGame, Removed };

struct Upload {
    const char* name;
    Held held;
    /// The held copy, for `Line` and `Removed`.
    Mark heldCopy;
    /// None for an upload of an older game.
    std::optional<Mark> copy;
    // The copy that the uploaded line names as its origin; an empty mark names none. It is sent
    // only along with `copy`.
    Mark grownFrom;
    bool isTaken;
};

void PrintTo(const Upload& upload, std::ostream* out) {
    *out << upload.name;
}

class SaveCopyTest : public testing::TestWithParam<Upload> {
protected:
    static api::UpdateUserDataRequest Save(const std::string& document, std::optional<Mark> copy,
                                           Mark grownFrom) {
        api::UpdateUserDataRequest request{
            .data = {{"savegame", document}, {"playerUnitPaths", "{}"}}};
        if (copy) {
            request.saveCopy = copy;
            request.grownFrom = grownFrom;
        }
        return request;
    }

    TestServer server;
    TestCaller ann{server, "anns-phone"};
};

TEST_P(SaveCopyTest, TakesOnlyACopyThatGrewFromTheOneItHolds) {
    const Upload& upload = GetParam();
    if (upload.held != Held::Nothing)
        ann.Ask(Save("held",
                     upload.held == Held::OlderGame ? std::nullopt : std::optional(upload.heldCopy),
                     {}));
    // The mark has to go with the document: the row for this state uploads b 1 after a 12 was
    // removed and must be taken.
    if (upload.held == Held::Removed)
        ann.Ask(api::UpdateUserDataRequest{.keysToRemove = {"savegame", "playerUnitPaths"}});
    // Read after the setup, so that a refusal can be shown not to have moved the version.
    const int dataVersion = ann.Ask(api::GetUserDataRequest{}).dataVersion;

    const BackendError error = ann.ErrorOf(Save("uploaded", upload.copy, upload.grownFrom));

    auto stored = ann.Ask(api::GetUserDataRequest{{"savegame"}});
    if (upload.isTaken) {
        EXPECT_EQ(error.code, Code::Success) << error.Report();
        EXPECT_EQ(stored.data["savegame"].value, "uploaded");
        // After an older game's upload both are none: the mark a 12 of the replaced copy must not
        // stay on the new document.
        EXPECT_EQ(stored.saveCopy, upload.copy);
    } else {
        EXPECT_EQ(error.code, Code::CopySuperseded);
        EXPECT_TRUE(error.IsRefusal());
        EXPECT_EQ(stored.data["savegame"].value, "held");
        EXPECT_EQ(stored.saveCopy,
                  upload.held == Held::OlderGame ? std::nullopt : std::optional(upload.heldCopy));
        EXPECT_EQ(stored.dataVersion, dataVersion);
    }
}

const Mark A9{"a", 9};
// A copy of the held line is taken if its number is not below the held one: 12 or 9 over a 9, but
// not 9 over a 12. Another line needs an origin on the held line that is not below it either; its
// own number does not help, so b 20 grown from c 9 is refused over a 9. With no marked copy held,
// every row is taken.
const Upload Uploads[] = {
    {"NothingHeld", Held::Nothing, {}, Mark{"b", 3}, A9, true},
    {"ALaterCopyOfTheLine", Held::Line, A9, Mark{"a", 12}, {"x", 1}, true},
    {"TheSameCopyAgain", Held::Line, A9, A9, {"x", 1}, true},
    {"AnEarlierCopyOfTheLine", Held::Line, {"a", 12}, A9, {"x", 1}, false},
    {"ALineThatGrewFromTheHeldCopy", Held::Line, A9, Mark{"b", 10}, A9, true},
    {"ALineThatGrewFromAnEarlierCopy", Held::Line, {"a", 12}, Mark{"b", 13}, A9, false},
    // As a copy put on another device from the files of the held copy's, saved there since.
    {"ALineThatGrewFromALaterCopyOfTheHeldLine", Held::Line, A9, Mark{"b", 13}, {"a", 12}, true},
    {"ALineThatGrewFromAnother", Held::Line, A9, Mark{"b", 20}, {"c", 9}, false},
    {"ALineThatGrewFromNone", Held::Line, A9, Mark{"b", 20}, {}, false},
    {"ALineThatGrewFromAnOlderGamesCopy", Held::OlderGame, {}, Mark{"b", 2}, {"", 7}, true},
    {"ALineThatGrewFromNoneOverAnOlderGamesCopy", Held::OlderGame, {}, Mark{"b", 2}, {}, true},
    {"ALineThatGrewFromALaterCopyOverAnOlderGamesCopy",
     Held::OlderGame,
     {},
     Mark{"b", 30},
     A9,
     true},
    {"AnOlderGamesUpload", Held::Line, {"a", 12}, std::nullopt, {}, true},
    {"AnyLineOnceTheCopyIsRemoved", Held::Removed, {"a", 12}, Mark{"b", 1}, {"c", 5}, true},
};
INSTANTIATE_TEST_SUITE_P(Uploads, SaveCopyTest, testing::ValuesIn(Uploads),
                         [](const auto& test) { return test.param.name; });

// Writing other keys, as the session does, leaves the copy's mark alone.
TEST(SaveCopyMarkTest, OtherDataLeavesTheHeldCopyAsItIs) {
    TestServer server;
    TestCaller ann{server, "anns-phone"};
    ann.Ask(api::UpdateUserDataRequest{
        .data = {{"savegame", "held"}}, .saveCopy = A9, .grownFrom = Mark{}});
    ann.Ask(api::UpdateUserDataRequest{.data = {{"loginSession", "{}"}}, .keysToRemove = {"x"}});

    EXPECT_EQ(ann.Ask(api::GetUserDataRequest{{"savegame"}}).saveCopy, A9);
    // The refusal of a 8 shows that the held a 9 still counts and is not merely reported.
    EXPECT_EQ(ann.ErrorOf(api::UpdateUserDataRequest{.data = {{"savegame", "older"}},
                                                     .saveCopy = Mark{"a", 8},
                                                     .grownFrom = Mark{}})
                  .code,
              Code::CopySuperseded);
}

}  // namespace
}  // namespace vusk::test
