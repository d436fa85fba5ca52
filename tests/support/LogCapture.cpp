/*
 * Takes over Qt's message handler and keeps the messages in one list, which the queries search and
 * the listener empties when a test ends. A warning or worse becomes a test failure at once, unless
 * it has the game's own category, is known as harmless or was allowed by the test. One mutex
 * guards the list and the allowed parts, since Qt may call the handler from any thread. It is not
 * recursive, so code that holds it must not log through Qt.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <algorithm>
#include <mutex>

#include "platform/base/Text.h"

namespace vusk::test::LogCapture {
namespace {

struct Line {
    Log::Level level;
    std::string text;
};

/// What the offscreen platform says on any machine.
constexpr std::string_view HarmlessWarnings[] = {"This plugin does not support", "XDG_RUNTIME_DIR"};
constexpr std::size_t MostLinesPrinted = 60;

std::mutex mutex;
std::vector<Line> lines;
std::vector<std::string> allowedWarnings;

void Print(const Line& line) {
    // Indexed by the level's number, so the order must follow that of Log::Level.
    constexpr const char* Names[] = {"info", "warning", "error"};
    fmt::print(stderr, "  [{}] {}\n", Names[static_cast<int>(line.level)], line.text);
}

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const bool isEchoing = qEnvironmentVariableIsSet("VUSK_LOG");
    const Line line{type == QtDebugMsg || type == QtInfoMsg ? Log::Level::Info
                    : type == QtWarningMsg                  ? Log::Level::Warning
                                                            : Log::Level::Error,
                    message.toStdString()};
    const std::scoped_lock lock(mutex);
    lines.push_back(line);
    // Qt ends the program after a fatal message, so the printing at the test's end would come too
    // late.
    if (isEchoing || type == QtFatalMsg) Print(line);

    // The category may be null, and a string_view must not be built from null.
    const bool isFromGame = context.category && std::string_view(context.category) == "vusk";
    const auto isPart = [&line](std::string_view part) { return Text::Contains(line.text, part); };
    if (!isFromGame && line.level != Log::Level::Info &&
        std::ranges::none_of(HarmlessWarnings, isPart) &&
        std::ranges::none_of(allowedWarnings, isPart))
        ADD_FAILURE() << "Qt warns: " << line.text;
}

class PerTestLog final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        const std::scoped_lock lock(mutex);
        if (test.result()->Failed()) {
            // Of 75 lines the last 60 are printed, from the 16th on.
            const std::size_t count = std::min(lines.size(), MostLinesPrinted);
            std::for_each(lines.end() - static_cast<std::ptrdiff_t>(count), lines.end(), Print);
        }
        lines.clear();
        // An allowance lasts for one test; kept longer, it would hide warnings in the next.
        allowedWarnings.clear();
    }
};

}  // namespace

void Install() {
    qInstallMessageHandler(Record);
    // The list of listeners takes ownership of the new one.
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestLog);
}

std::vector<std::string> Lines(Log::Level level) {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> texts;
    for (const Line& line : lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

int Count(std::string_view part) {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        lines, [part](const Line& line) { return Text::Contains(line.text, part); }));
}

void Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
}

void AllowQtWarning(std::string part) {
    const std::scoped_lock lock(mutex);
    allowedWarnings.push_back(std::move(part));
}

}  // namespace vusk::test::LogCapture
