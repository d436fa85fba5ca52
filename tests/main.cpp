/*
 * Runs the test program, or, when called with --write-ctest-list and a file path, writes a CTest
 * script for the linked tests and exits without running one. In a normal run Google Test takes its
 * own flags out of the arguments first; headless Qt is set up before the application object, and
 * log capture before the first test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "platform/base/Files.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

/// The folder under tests/ in which a test is written, such as "state".
std::string LabelOf(const testing::TestInfo& test) {
    const std::string file = test.file();
    const std::string_view root = "tests/";
    // The last "tests/" in the path counts, so "/tests/x/tests/map/geo/A.cpp" gives "map": only
    // the top folder becomes the label.
    const auto start = file.rfind(root) + root.size();
    return file.substr(start, file.find('/', start) - start);
}

/// Registers each test with CTest, labelled with its folder. The build runs this after linking.
int WriteCTestList(const std::string& program, const std::filesystem::path& file) {
    constexpr int TimeoutSeconds = 900;
    std::string script;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            // The skip pattern itself ends in a bracket, so it needs the [=[ ]=] form; plain [[ ]]
            // would close one character early.
            script += fmt::format(
                "add_test([[{0}.{1}]] [[{2}]] [[--gtest_filter={0}.{1}]])\n"
                "set_tests_properties([[{0}.{1}]] PROPERTIES LABELS {3} TIMEOUT {4}"
                " SKIP_REGULAR_EXPRESSION [=[\\[  SKIPPED \\]]=])\n",
                suite.name(), test.name(), program, LabelOf(test), TimeoutSeconds);
        }
    }
    return vusk::WriteFile(file, script) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--write-ctest-list")
        return WriteCTestList(std::filesystem::absolute(argv[0]), argv[2]);

    vusk::test::UseHeadlessQt();
    const QGuiApplication application(argc, argv);
    vusk::test::LogCapture::Install();
    return RUN_ALL_TESTS();
}
