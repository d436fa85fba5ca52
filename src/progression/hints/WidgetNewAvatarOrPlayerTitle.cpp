/*
 * Adds the unseen counts of two whole menus, so a new hint in either one raises the number on the
 * badge.
 */
#include "progression/hints/WidgetNewAvatarOrPlayerTitle.h"

#include "progression/hints/UnlockHintsController.h"

namespace vusk {

void WidgetNewAvatarOrPlayerTitle::OnHintsChanged() {
    SetCount(unlockHintsController->UnseenItemsCount(UnlockHintMenu::AvatarDesigner) +
             unlockHintsController->UnseenItemsCount(UnlockHintMenu::PlayerTitles));
}

}  // namespace vusk

#include "moc_WidgetNewAvatarOrPlayerTitle.cpp"
