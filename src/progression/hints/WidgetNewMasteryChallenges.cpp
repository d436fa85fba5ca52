/*
 * Counts mastery hints for the menu, a category or a single item.
 */
#include "progression/hints/WidgetNewMasteryChallenges.h"

#include "progression/hints/UnlockHintsController.h"

namespace vusk {

void WidgetNewMasteryChallenges::OnHintsChanged() {
    constexpr auto Menu = UnlockHintMenu::Mastery;
    // Tested first, so that a running tutorial also clears the badge of the menu button.
    if (IsAnyTutorialRunning()) return SetCount(0);
    if (IsMenuButton()) return SetCount(unlockHintsController->UnseenItemsCount(Menu));
    // The reward track overrides the configured category.
    const std::string hintsCategory = isMilestoneRewards ? "Rewards" : category.toStdString();
    SetCount(unlockHintsController->UnseenItemsCount(Menu, hintsCategory, ItemId()));
}

}  // namespace vusk

#include "moc_WidgetNewMasteryChallenges.cpp"
