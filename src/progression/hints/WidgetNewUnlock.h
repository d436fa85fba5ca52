#pragma once

#include "platform/toolkit/Widget.h"
#include "state/records/AvatarSaveData.h"

namespace vusk {

/// The "new" badge of an avatar piece, of its layer's tab or of the designer's button.
/// Placeholder: it never shows yet.
class WidgetNewAvatarItem : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetAvatarLayer(AvatarLayerType /*value*/) {}
    void SetItemId(const std::string& /*value*/) {}

private:
    /// The name of an `AvatarLayerType`.
    TEMPLATE_OPTION(QString, layerName);
    TEMPLATE_OPTION(bool, isMenuButton);
};

/// The "new" badge of a title, or of a button that leads to the titles.
/// Placeholder: it never shows yet.
class WidgetNewPlayerTitle : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetItemId(const std::string& /*value*/) {}

private:
    TEMPLATE_OPTION(bool, isMenuButton);
};

}  // namespace vusk
