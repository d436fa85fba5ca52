#pragma once

namespace vusk {

/// Runs the game in a desktop window until it is closed, and answers the exit code.
int RunDesktopShell(int argc, char** argv);

}  // namespace vusk
