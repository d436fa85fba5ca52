#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/records/AvatarSaveData.h"

namespace vusk {

class TableRow;

/// One choice for one layer of an avatar.
struct AvatarPiece {
    /// Its item id, such as "Avatar.Headgear.024" or "Avatar.Hair.Challenge.003".
    std::string id;
    /// Everybody has it from the start.
    bool isGameStartPiece = false;
    std::string sprite{};
    /// The piece alone and close up, for rewards and the shop.
    std::string previewSprite{};

    /// What the save game stores: the id's number, plus 1000 for a challenge reward.
    int GetNumericId() const;
};

/// The pieces of one layer. A lookup that finds no picture warns and answers the default one.
struct AvatarLayerConfig {
    AvatarLayerType layer{};
    std::vector<AvatarPiece> parts;

    std::string FindSprite(int numericPartId) const;
    std::string FindSprite(std::string_view partId) const;
    std::string FindPreviewSprite(std::string_view partId) const;
    /// That of the first start piece, if there is one.
    std::string FindDefaultSprite() const;
};

/// The catalogue of avatar pieces.
struct AvatarsConfig {
    static int HeadToBodyIndex(int index);
    const AvatarLayerConfig* FindConfig(AvatarLayerType layer) const;
    bool IsValidAvatarId(std::string_view id) const;
    /// Of all pieces, also those that must be won or bought.
    AvatarSaveData GetRandomAvatar() const;

    /// Appends a row's piece to its layer. One whose id ends in no number is logged and left out.
    void ReadPiece(TableRow& column);

    std::vector<AvatarLayerConfig> avatarLayerConfigs;
    /// The picture of "no hair" and "no headgear", and what the designer shows in its place.
    std::string spriteEmptyElement;
    std::string spriteEmptyMenuDisplay;
};

}  // namespace vusk
