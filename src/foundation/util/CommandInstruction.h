#pragma once

#include <string>

namespace vusk {

enum class MainViewMode;

/// What the main view tells the player to do in one of its modes.
struct CommandInstruction {
    MainViewMode mainViewMode{};
    std::string locaString;  // A term.
};

}  // namespace vusk
