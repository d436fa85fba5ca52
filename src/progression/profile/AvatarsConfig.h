#pragma once

#include <string>
#include <string_view>

namespace vusk {

/// Placeholder: a piece has no pictures yet.
struct AvatarPiece {
    /// Its item id.
    std::string id;
};

/// Placeholder: the catalogue holds no pieces yet.
struct AvatarsConfig {
    bool IsValidAvatarId(std::string_view /*id*/) const { return false; }
};

}  // namespace vusk
