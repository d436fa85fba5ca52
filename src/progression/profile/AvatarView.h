#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Text.h"
#include "state/records/AvatarSaveData.h"

namespace vusk {

/// Placeholder: it draws no avatar yet.
class AvatarView {
public:
    /// The layer that the second part of an item id names.
    static std::optional<AvatarLayerType> ParseAvatarLayer(std::string_view itemId) {
        const auto pieces = Text::Split(itemId, '.');
        return pieces.size() > 1 ? ParseEnum<AvatarLayerType>(pieces[1]) : std::nullopt;
    }
};

}  // namespace vusk
