#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/records/AvatarSaveData.h"

namespace vusk {

/// One choice for one layer of an avatar.
/// Placeholder: a piece has no pictures yet.
struct AvatarPiece {
    /// Its item id, such as "Avatar.Headgear.024" or "Avatar.Hair.Challenge.003".
    std::string id;
    /// Everybody has it from the start.
    bool isGameStartPiece = false;

    /// What the save game stores: the id's number, plus 1000 for a challenge reward.
    int GetNumericId() const;
};

struct AvatarLayerConfig {
    AvatarLayerType layer{};
    std::vector<AvatarPiece> parts;

    /// Placeholder: no piece has a picture yet.
    std::string FindPreviewSprite(std::string_view /*itemId*/) const { return {}; }
};

/// The catalogue of avatar pieces.
/// Placeholder: it holds one start piece a layer, and is not read from the content yet.
struct AvatarsConfig {
    AvatarsConfig();

    static int HeadToBodyIndex(int index);
    const AvatarLayerConfig* FindConfig(AvatarLayerType layer) const;
    bool IsValidAvatarId(std::string_view id) const;

    std::vector<AvatarLayerConfig> avatarLayerConfigs;
};

}  // namespace vusk
