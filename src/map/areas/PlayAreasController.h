#pragma once

namespace vusk {

/// Placeholder: it knows no play areas yet.
class PlayAreasController {
public:
    int GetAreaIndexBase0(int /*playArea*/) const { return 0; }
};

}  // namespace vusk
