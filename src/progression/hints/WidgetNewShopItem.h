#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// The "new" badge of a shop tab or row.
/// Placeholder: it never shows yet.
class WidgetNewShopItem : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetItemId(const std::string& /*value*/) {}

private:
    /// The name of a `ShopItemCategory`.
    TEMPLATE_OPTION(QString, shopItemCategory);
};

}  // namespace vusk
