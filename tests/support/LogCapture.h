#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace vusk::test {

/// The log of the running test. It is printed when the test fails, or always with VUSK_LOG=1.
/// A warning from Qt or QML fails the test.
namespace LogCapture {

/// Called once, by the tests' `main`.
void Install();

std::vector<std::string> Lines(Log::Level level);
/// Without the one that every start logs until the player has a country.
inline std::vector<std::string> Errors() {
    std::vector<std::string> errors = Lines(Log::Level::Error);
    std::erase(errors, "Weather service is not enabled");
    return errors;
}
inline std::vector<std::string> Warnings() {
    return Lines(Log::Level::Warning);
}

/// How many lines of any level contain the text.
int Count(std::string_view part);
inline bool Contains(std::string_view part) {
    return Count(part) > 0;
}

void Clear();

/// For the rest of this test, Qt may warn with a message that contains the text.
void AllowQtWarning(std::string part);

}  // namespace LogCapture
}  // namespace vusk::test
