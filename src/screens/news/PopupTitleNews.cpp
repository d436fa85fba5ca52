/*
 * Fills the texts of the news popup and closes it with its button. While the popup is opening,
 * each update holds the scroll position; when it has finished hiding, the rating condition is
 * triggered.
 */
#include "screens/news/PopupTitleNews.h"

#include "services/rating/RateAppControllerSimple.h"
#include "ui/kit/VUSKScrollRect.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupTitleNews::Awake() {
    buttonOK->AddOnClickListener(this, &PopupTitleNews::Hide);
}

void PopupTitleNews::SetTitle(std::string_view value) {
    title->SetText(value);
}

void PopupTitleNews::SetUpdateIdWithDateText(std::string_view value) {
    updateIdWithDateText->SetText(value);
}

void PopupTitleNews::SetNewsText(std::string_view value) {
    newsText->SetText(value);
}

void PopupTitleNews::Update() {
    // In the other states the position is left alone, so the player can scroll.
    if (GetShowState() != ShowState::Showing) return;
    // Popping up must not move the text.
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollRect->StopMovement();
}

void PopupTitleNews::OnHideFinished() {
    VuskPopup::OnHideFinished();
    rateAppControllerSimple->Trigger(RateAppCondition::PatchNotesClosed);
}

}  // namespace vusk

#include "moc_PopupTitleNews.cpp"
