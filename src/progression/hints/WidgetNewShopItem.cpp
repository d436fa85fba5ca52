/*
 * Counts shop hints for the menu, a category or a single item.
 */
#include "progression/hints/WidgetNewShopItem.h"

#include "progression/hints/UnlockHintsController.h"

namespace vusk {

void WidgetNewShopItem::OnHintsChanged() {
    // A running tutorial takes precedence and sets the count to 0, whatever hints exist.
    if (IsAnyTutorialRunning()) return SetCount(0);
    if (IsMenuButton())
        return SetCount(unlockHintsController->UnseenItemsCount(UnlockHintMenu::Shop));
    SetCount(unlockHintsController->UnseenItemsCount(UnlockHintMenu::Shop,
                                                     shopItemCategory.toStdString(), ItemId()));
}

}  // namespace vusk

#include "moc_WidgetNewShopItem.cpp"
