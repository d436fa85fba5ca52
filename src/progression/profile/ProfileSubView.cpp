/*
 * Gives the profile's pages their back button, their redraw for a new player and their switch-off
 * once the dismiss animation ends.
 */
#include "progression/profile/ProfileSubView.h"

#include "ui/kit/VuskButton.h"

namespace vusk {

void ProfileSubView::Awake() {
    VuskSubView::Awake();
    // A page may come without a back button.
    if (buttonBack) buttonBack->AddOnClickListener(this, [this] { OnButtonBack(); });
}

void ProfileSubView::SetPlayerInfo(PlayerInfoRef value) {
    playerInfo = std::move(value);
    UpdateUI();
}

void ProfileSubView::OnDismissAnimationFinished() {
    VuskSubView::OnDismissAnimationFinished();
    SetActive(false);
}

}  // namespace vusk

#include "moc_ProfileSubView.cpp"
