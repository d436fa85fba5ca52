#pragma once

#include "progression/hints/WidgetNewUnlock.h"

namespace vusk {

enum class AvatarLayerType;

/// The "new" badge of an avatar piece, of its layer's tab or of the designer's button.
class WidgetNewAvatarItem : public WidgetNewMenuItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetAvatarLayer(AvatarLayerType value);

protected:
    void OnHintsChanged() override;

private:
    /// The name of an `AvatarLayerType`.
    TEMPLATE_OPTION(QString, layerName);
};

}  // namespace vusk
