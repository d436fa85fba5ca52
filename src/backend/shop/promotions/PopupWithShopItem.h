#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class ShopItemBackendItem;
class ShopView;
class VuskButton;
struct Item;

/// A promotion with a live row of the shop in it. It hides once that row is bought.
class PopupWithShopItem : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Fills the row and begins to listen to it.
    virtual void Offer(const Item& item);

protected:
    virtual void MarkAsBought(ShopView& shopView, const std::string& id) = 0;

    TEMPLATE_OPTION(ShopItemBackendItem*, shopItem);

private:
    void Awake() override;
    void AddInfoScreenCallbacks();
    void RemoveInfoScreenCallbacks();
    void HideAndUnsubscribe();

    TEMPLATE_FIELD(VuskButton*, buttonClose);
};

}  // namespace vusk
