#pragma once

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

namespace vusk::test {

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

    std::size_t Growth() const { return (Kilobytes("VmHWM:") - atStart) << 10U; }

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
