#pragma once

#include <string_view>

namespace vusk::test {

class ScreenDriver;

/// Looks at what the guide shows now. Its arrow stands on the screen beside its target, neither
/// over it, nor on another control, nor over much of a text; its card covers neither the target,
/// nor the arrow, nor anything marked to be kept clear. Fails the test otherwise, naming `where`.
void ExpectGuideLeavesItsTargetClear(ScreenDriver& game, std::string_view where);

/// Where the guide's arrow points at a control with a caption, its card calls that control by
/// the caption, so that a player finds what the words ask for. Fails the test otherwise.
void ExpectGuideNamesItsTarget(ScreenDriver& game, std::string_view where);

}  // namespace vusk::test
