#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

struct Item;

/// Offers one bundle in a popup.
/// Placeholder: it has no template and shows no bundle yet.
class PopupSpecialShopOffer : public VuskPopup {
public:
    /// Shows the bundle outside any scroll view, and hides once it is bought.
    void Offer(const Item& /*item*/) {}
};

}  // namespace vusk
