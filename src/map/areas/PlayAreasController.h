#pragma once

namespace vusk {

/// Placeholder: it knows no play areas yet.
class PlayAreasController {
public:
    bool IsSamePlayArea(int a, int b) const { return a == b; }
    int GetAreaIndexBase0(int /*playArea*/) const { return 0; }
};

}  // namespace vusk
