#pragma once

namespace vusk {

/// The combo meter, which rewards solving priority operations.
/// Placeholder: it counts nothing yet, so the level stays 0.
class ComboController {
public:
    int ComboLevel() const { return 0; }
};

}  // namespace vusk
