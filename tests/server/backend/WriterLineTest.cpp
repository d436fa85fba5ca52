#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "server/backend/WriterLine.h"

// In which order the calls that write take the database's one writer.

namespace vusk::test {
namespace {

using namespace std::chrono_literals;
using server::WriterLine;

/// Calls that each wait for the writer on a thread of their own, hold it for `holding` and note
/// their names in the order in which they took it.
class Writers {
public:
    explicit Writers(WriterLine& line) : line(line) {}

    /// Returns once it waits.
    void Wait(std::string name, bool isLarge, std::chrono::milliseconds holding = 0ms) {
        const std::size_t waitingBefore = line.Waiting();
        threads.emplace_back([this, name = std::move(name), isLarge, holding] {
            if (!line.Take(isLarge, WriterLine::Clock::now() + 20s)) return;
            {
                const std::scoped_lock lock(mutex);
                order.push_back(name);
            }
            std::this_thread::sleep_for(holding);
            line.Leave();
        });
        for (int wait = 0; wait < 2000 && line.Waiting() == waitingBefore; ++wait)
            std::this_thread::sleep_for(1ms);
    }

    std::vector<std::string> Order() {
        threads.clear();
        return order;
    }

private:
    WriterLine& line;
    std::mutex mutex;
    std::vector<std::string> order;
    std::vector<std::jthread> threads;
};

TEST(WriterLineTest, SmallCallsGoBeforeTheLargeOnesThatWaitAndEachKindGoesFirstCome) {
    WriterLine line;
    ASSERT_TRUE(line.Take(true, std::nullopt)) << "a large write being made";
    Writers writers(line);
    writers.Wait("large 1", true);
    writers.Wait("large 2", true);
    writers.Wait("small 1", false);
    writers.Wait("large 3", true);
    writers.Wait("small 2", false);
    ASSERT_EQ(line.Waiting(), 5);
    line.Leave();
    EXPECT_THAT(writers.Order(),
                testing::ElementsAre("small 1", "small 2", "large 1", "large 2", "large 3"));
    EXPECT_EQ(line.Waiting(), 0);
}

TEST(WriterLineTest, ALargeCallThatSmallOnesHavePassedOverLongEnoughGoesNext) {
    WriterLine line;
    ASSERT_TRUE(line.Take(false, std::nullopt));
    Writers writers(line);
    writers.Wait("large", true);
    // Passes the large one over, and holds the writer longer than it may keep it waiting.
    writers.Wait("small 1", false, WriterLine::PassedOverAtMost + 100ms);
    line.Leave();
    for (int wait = 0; wait < 2000 && line.Waiting() > 1; ++wait) std::this_thread::sleep_for(1ms);
    writers.Wait("small 2", false);
    EXPECT_THAT(writers.Order(), testing::ElementsAre("small 1", "large", "small 2"));
}

TEST(WriterLineTest, ACallWhoseWaitIsOverLeavesTheLineToTheOthers) {
    WriterLine line;
    ASSERT_TRUE(line.Take(false, std::nullopt));
    EXPECT_FALSE(line.Take(false, WriterLine::Clock::now() + 50ms));
    EXPECT_FALSE(line.Take(true, WriterLine::Clock::now() + 50ms));
    EXPECT_EQ(line.Waiting(), 0);
    Writers writers(line);
    writers.Wait("large", true);
    line.Leave();
    EXPECT_THAT(writers.Order(), testing::ElementsAre("large"));
    EXPECT_TRUE(line.Take(false, WriterLine::Clock::now())) << "free again";
    line.Leave();
}

}  // namespace
}  // namespace vusk::test
