/*
 * Keeps one option selected by swapping its button for its foreground. Clicks and callers both go
 * through SetSelectedIndex.
 */
#include "ui/kit/OptionButtons.h"

#include "ui/kit/VuskButton.h"

namespace vusk {

void OptionButtons::SetSelectedIndex(int index) {
    const bool hasChanged = std::exchange(selectedIndex, index) != index;
    // Redraws before the event, so listeners find the new selection on screen. Selecting the same
    // index again raises no event.
    Refresh();
    if (hasChanged) OnSelectedIndexChanged(index);
}

void OptionButtons::Start() {
    for (int i = 0; i < backgroundOptions.size(); ++i)
        backgroundOptions[i]->AddOnClickListener(this, [this, i] { SetSelectedIndex(i); });
    Refresh();
}

// An index outside the list, such as -1, leaves every button active and no foreground visible.
void OptionButtons::Refresh() {
    for (int i = 0; i < backgroundOptions.size(); ++i)
        backgroundOptions[i]->SetActive(i != selectedIndex);
    for (int i = 0; i < foregroundOptions.size(); ++i)
        foregroundOptions[i]->setVisible(i == selectedIndex);
}

}  // namespace vusk

#include "moc_OptionButtons.cpp"
