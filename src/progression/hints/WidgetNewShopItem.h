#pragma once

#include "progression/hints/WidgetNewUnlock.h"

namespace vusk {

/// The "new" badge of the shop's button, of a shop tab or of a shop row. Tutorials hide it.
class WidgetNewShopItem : public WidgetNewMenuItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnHintsChanged() override;

private:
    /// The name of a `ShopItemCategory`.
    TEMPLATE_OPTION(QString, shopItemCategory);
};

}  // namespace vusk
