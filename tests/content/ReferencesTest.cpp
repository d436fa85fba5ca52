/*
 * Searches the text of the files under src for names of terms, sprites, symbols and sounds, and
 * expects each to exist; the last test compiles the QML templates instead. Check takes the files
 * from Sources, cuts out comment and include lines, and hands the first group of each match to the
 * caller's predicate. Whole supplies that group, so a pattern around it must group with (?:...) or
 * the wrong text is checked. A count above 0 proves that a pattern still finds something.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Sprites.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

namespace fs = std::filesystem;

/// Looks for what the sources name in full. What the tables name is checked with the tables.
class ReferencesTest : public testing::Test {
protected:
    static std::vector<fs::path> Sources() {
        // canonical resolves links first, so that the parent is that of the real content folder.
        const fs::path folder = fs::canonical(ContentPath()).parent_path() / "src";
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    /// The names of the folder's entries, as alternatives of a pattern.
    static std::string AnyEntryOf(std::string_view folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(ContentPath(folder)))
            names.push_back(entry.path().stem());
        // Entries "a.json" and "b" give (?:a|b).
        return "(?:" + Text::Join(names, "|") + ")";
    }

    /// Expects `exists` of the first group of each match, and answers the number of matches.
    static int Check(const std::string& pattern, const std::function<bool(std::string)>& exists) {
        // Only whole lines go: a name quoted in a comment behind code is still checked.
        const QRegularExpression noCode(R"(^\s*(//|#include).*$)",
                                        QRegularExpression::MultilineOption);
        const QRegularExpression reference(ToQt(pattern));
        int count = 0;
        for (const fs::path& file : Sources()) {
            const QString code = ToQt(ReadFile(file).value()).remove(noCode);
            for (const QRegularExpressionMatch& match : reference.globalMatch(code)) {
                const std::string name = match.captured(1).toStdString();
                EXPECT_TRUE(exists(name)) << file.filename() << " names the missing " << name;
                ++count;
            }
        }
        return count;
    }

    /// A quoted name, unless it is only a prefix to which more is added.
    static std::string Whole(const std::string& name) {
        // Skips "car_" and "cars/" by their last character, and "car" + x by the plus sign. The
        // raw string needs its own delimiter because the pattern contains )" itself.
        return "\"(" + name + R"re()(?<![_/])"(?!\s*\+))re";
    }

    TestStage stage;
};

TEST_F(ReferencesTest, EveryTermExists) {
    const auto exists = [](const std::string& term) {
        return Localization::FindTranslation(term).has_value();
    };
    // Leaving out { skips names that are filled in at run time.
    EXPECT_GT(Check(Whole(AnyEntryOf("terms") + "/[^\"{]+"), exists), 0);
    // These also catch a category that is missing altogether.
    EXPECT_GT(Check(R"(\b(?:term|title|detail|placeholder): )" + Whole("[^\"]+"), exists), 0);
    // These two may match nothing, so their counts are not checked.
    Check(R"(\b(?:Loca\.text|SetTerm|Translate|GetTranslation)\(\s*)" + Whole("[^\"{]+"), exists);
    Check(R"(\bLocalize\()" + Whole("[^\"{]+") + R"(\))", exists);
}

TEST_F(ReferencesTest, EverySpriteAndSymbolExists) {
    const auto inGroup = [](const std::string& group) {
        // Captures the group by copy, since the returned lambda outlives the parameter.
        return [group](const std::string& name) { return Sprites::Exists(group + name); };
    };
    EXPECT_GT(Check(Whole("(?:symbol|" + AnyEntryOf("art") + R"()/[\w-]+)"), inGroup("")), 0);
    EXPECT_GT(Check(R"((?:\bsprite: |SetSprite\())" + Whole("[^\"]+"), inGroup("")), 0);
    // icon: "coin" is looked up as symbol/coin. A plain name: counts only inside the braces of an
    // Icon.
    EXPECT_GT(Check(R"((?:\b(?:icon|symbol)|\bIcon \{[^{}]*\bname): )" + Whole(R"([\w-]+)"),
                    inGroup("symbol/")),
              0);
    Check(R"(ToSpriteTag\()" + Whole(R"(\w+)"), inGroup("inline/"));
}

TEST_F(ReferencesTest, EverySoundExists) {
    const auto exists = [](const std::string& id) {
        return fs::exists(ContentPath("sounds/" + id + ".wav"));
    };
    // The constant's own name must be the file's: Clips::CarHorn needs sounds/CarHorn.wav. The
    // lookahead leaves out function calls.
    EXPECT_GT(Check(R"(\bClips::(\w+)\b(?!\())", exists), 0);
    Check(R"(\bPlay\()" + Whole(R"(\w+)"), exists);
}

TEST_F(ReferencesTest, EveryTemplateCompiles) {
    for (const fs::path& file : Sources()) {
        if (!file.string().ends_with("Template.qml")) continue;
        QQmlComponent component(&stage.GetStage().Qml());
        // Compiles the type by its name but never creates it, so errors that arise only at run
        // time don't show here.
        component.setData(QByteArray::fromStdString("import Vusk\n" + file.stem().string() + " {}"),
                          QUrl("qrc:/test.qml"));
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

}  // namespace
}  // namespace vusk::test
