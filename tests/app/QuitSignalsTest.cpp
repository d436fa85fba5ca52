/*
 * Raises real signals in the test process and checks that QuitSignals passes the first on through
 * the event loop, once, and leaves the default handling behind.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "app/QuitSignals.h"

namespace vusk {
namespace {

/// Runs the main thread's events until the condition holds or a second has passed.
bool ProcessUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(1000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents();
    // Asked again, so a condition met by the last round of events still counts at the deadline.
    return condition();
}

TEST(QuitSignalsTest, EachSignalAsksOnceOnTheMainThreadAndTheSecondWouldEndTheProcess) {
    for (const int number : {SIGINT, SIGTERM}) {
        int asked = 0;
        {
            const QuitSignals signalsToQuit([&] { ++asked; });
            std::raise(number);
            ASSERT_TRUE(ProcessUntil([&] { return asked > 0; })) << number;
            // std::signal returns the handler it replaces, which is how the current one is read.
            EXPECT_EQ(std::signal(number, SIG_DFL), SIG_DFL) << "Already left to the default.";
        }
        EXPECT_EQ(asked, 1);
    }
}

TEST(QuitSignalsTest, GoneItLeavesTheSignalsAlone) {
    {
        const QuitSignals signalsToQuit([] {});
    }
    EXPECT_EQ(std::signal(SIGINT, SIG_DFL), SIG_DFL);
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

}  // namespace
}  // namespace vusk
