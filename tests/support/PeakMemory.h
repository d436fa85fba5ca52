#pragma once

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

namespace vusk::test {

/// Whether what the process holds is what the program holds: a sanitizer's allocator keeps freed
/// memory back for a while, so that neither the peak nor what is kept can be measured under it.
constexpr bool MemoryIsMeasurable() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
}

/// Skips the test where memory cannot be measured.
#define VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE() \
    if (!::vusk::test::MemoryIsMeasurable())    \
    GTEST_SKIP() << "a sanitizer's allocator keeps memory back"

/// The most memory that the process holds from its making on, as the system counts it: what is
/// resident, beyond what was resident when it was made.
class PeakMemory {
public:
    PeakMemory() {
        malloc_trim(0);  // So that what was freed before does not hide what is taken now.
        std::ofstream("/proc/self/clear_refs") << "5";  // Resets the peak to what is resident.
        atStart = Kilobytes("VmRSS:");
        EXPECT_LT(Kilobytes("VmHWM:"), atStart + SlackKilobytes) << "the peak cannot be reset";
    }

    /// The peak beyond what was resident at the start; none when it is less.
    std::size_t Growth() const {
        const std::size_t peak = Kilobytes("VmHWM:");
        return peak > atStart ? (peak - atStart) << 10U : 0;
    }

    /// What is resident now beyond what was at the start; none when it is less.
    std::size_t Kept() const {
        const std::size_t now = Kilobytes("VmRSS:");
        return now > atStart ? (now - atStart) << 10U : 0;
    }

private:
    static std::size_t Kilobytes(const std::string& field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field)) return std::stoull(line.substr(field.size()));
        ADD_FAILURE() << field << " is missing";
        return 0;
    }

    static constexpr std::size_t SlackKilobytes = 4096;
    std::size_t atStart = 0;
};

}  // namespace vusk::test
