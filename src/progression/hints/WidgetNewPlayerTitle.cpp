/*
 * Counts title hints, for the whole menu or by item.
 */
#include "progression/hints/WidgetNewPlayerTitle.h"

#include "progression/hints/UnlockHintsController.h"

namespace vusk {

void WidgetNewPlayerTitle::OnHintsChanged() {
    constexpr auto Menu = UnlockHintMenu::PlayerTitles;
    if (IsMenuButton()) return SetCount(unlockHintsController->UnseenItemsCount(Menu));
    // If ItemId is empty, the controller counts the whole category instead.
    SetCount(unlockHintsController->UnseenItemsCount(Menu, "", ItemId()));
}

}  // namespace vusk

#include "moc_WidgetNewPlayerTitle.cpp"
