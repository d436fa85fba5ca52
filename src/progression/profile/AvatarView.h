#pragma once

#include "platform/base/Text.h"
#include "state/records/AvatarSaveData.h"
#include "ui/views/VuskView.h"

namespace vusk {

/// The profile screen.
/// Placeholder: an empty page.
class AvatarView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The layer that the second part of an item id names.
    static std::optional<AvatarLayerType> ParseAvatarLayer(std::string_view itemId) {
        const auto pieces = Text::Split(itemId, '.');
        return pieces.size() > 1 ? ParseEnum<AvatarLayerType>(pieces[1]) : std::nullopt;
    }
};

}  // namespace vusk
