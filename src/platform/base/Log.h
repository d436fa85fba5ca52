#pragma once

#include <fmt/core.h>

/// The game's log, at three levels. It goes through Qt's logging, under the category "vusk", and
/// may be written from any thread.
namespace vusk::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Ends the process over a mistake in the program itself. Never for bad input.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace vusk::Log
