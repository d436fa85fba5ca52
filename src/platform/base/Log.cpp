/*
 * Formats messages and passes them to Qt's logging by level, or ends the process.
 */
#include "platform/base/Log.h"

#include <QLoggingCategory>
#include <cstdlib>

namespace vusk::Log {
namespace {
Q_LOGGING_CATEGORY(category, "vusk")
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    switch (level) {
    // Passed through "%s" because the finished line may itself contain percent signs.
    case Level::Info: qCInfo(category, "%s", line.c_str()); break;
    case Level::Warning: qCWarning(category, "%s", line.c_str()); break;
    case Level::Error: qCCritical(category, "%s", line.c_str()); break;
    }
}

void Fatal(std::string_view message) {
    // Written straight to stderr, so Qt's logging rules cannot hide it.
    fmt::print(stderr, "Fatal: {}\n", message);
    std::abort();
}

}  // namespace vusk::Log
