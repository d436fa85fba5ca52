#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace vusk::test {

/// While it lives, no file of this process grows past `bytes`, as if the disk were full: a write
/// that crosses the limit stores what fits and fails, and the next one stores nothing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Else the process would be ended at the limit.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        isInForce = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsInForce() const { return isInForce; }

private:
    rlimit before{};
    void (*previousHandler)(int) = SIG_DFL;
    bool isInForce = false;
};

}  // namespace vusk::test
