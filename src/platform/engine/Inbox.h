#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace vusk {

/// Carries finished I/O to the game: any thread posts, and the engine delivers at the start of its
/// next frame. A worker may keep it longer than the game lasts; what it posts then is dropped.
class Inbox {
public:
    void Post(std::function<void()> delivery) {
        const std::scoped_lock lock(mutex);
        if (!isClosed) deliveries.push_back(std::move(delivery));
    }

    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(deliveries, {});
    }

    void Close() {
        isClosed = true;
        Take();
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> deliveries;
    std::atomic<bool> isClosed = false;
};

}  // namespace vusk
