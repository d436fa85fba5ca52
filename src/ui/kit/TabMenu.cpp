/*
 * Switching goes through one path, which activates the chosen page, tells listeners and the page,
 * then recolours the buttons. The frame lock set there drops quick repeats, unless a forced change
 * clears it first.
 */
#include "ui/kit/TabMenu.h"

#include "platform/base/Log.h"
#include "ui/kit/TabButton.h"
#include "ui/kit/TabMenuContent.h"

namespace vusk {
namespace {

constexpr int FramesBetweenSwitches = 3;

}  // namespace

void TabMenu::Awake() {
    // Must come first, since the loops below dereference each page.
    if (const auto removed = tabPages.removeAll(nullptr); removed > 0)
        Log::Error("Removed {} null pages", removed);
    for (TabMenuContent* page : tabPages) page->OnTabMenuAwake();
    for (int i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->AddOnClickListener(this, [this, i] { ChangeTo(i, true); });
    ChangeTo(startTab, false);
}

void TabMenu::Update() {
    if (lockedFrames > 0) --lockedFrames;
}

void TabMenu::ChangeTo(int tabIndex, bool fromUserTap) {
    // A dropped call changes nothing, not even the remembered tab.
    if (lockedFrames > 0) return;
    lockedFrames = FramesBetweenSwitches;
    lastOpenTab = tabIndex;

    for (int i = 0; i < tabPages.size(); ++i) {
        tabPages[i]->SetActive(i == tabIndex);
        if (i != tabIndex) continue;
        // TabIndex already gives the new tab here, but the buttons are not yet recoloured.
        OnTabOpened(tabIndex, fromUserTap);
        tabPages[i]->OnEnter();
    }
    for (int i = 0; i < tabButtons.size(); ++i) tabButtons[i]->SetIsTabActive(i == tabIndex);
}

void TabMenu::ForceChangeTo(int tabIndex, bool fromUserTap) {
    lockedFrames = 0;
    ChangeTo(tabIndex, fromUserTap);
}

void TabMenu::Open() {
    ForceChangeTo(alwaysOpenToStartTab ? startTab : lastOpenTab, false);
}

void TabMenu::SetTabButtonActive(int index, bool value) {
    // An index outside the list yields null and is ignored.
    if (TabButton* button = tabButtons.value(index)) button->SetActive(value);
}

}  // namespace vusk

#include "moc_TabMenu.cpp"
