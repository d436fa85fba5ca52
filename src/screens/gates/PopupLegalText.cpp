/*
 * Shows either the privacy texts or the terms, each with its own title, in one scrolling popup.
 * Work that depends on the layout is put off by some frames, because switching texts changes the
 * content's size.
 */
#include "screens/gates/PopupLegalText.h"

#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "ui/kit/VUSKScrollRect.h"

namespace vusk {

namespace {

using CommonExtensions::InvokeDelayedByFrames;

constexpr int FramesUntilLaidOut = 2;

struct StartedLegalPopups {
    int count = 0;
};

}  // namespace

void PopupLegalText::Start() {
    Log::Info("counter: {}", ++PerGame<StartedLegalPopups>().count);
    // Asks for a new layout some frames after each show starts, not during it.
    OnShowStart.Subscribe(
        this, [this] { InvokeDelayedByFrames(*this, [this] { layoutContent->polish(); }); });
}

void PopupLegalText::SetTitleState(LegalTextType value) {
    titleState = value;
    const bool isPrivacy = value == LegalTextType::Privacy;
    goTitlePrivacy->setVisible(isPrivacy);
    goTitleTerms->setVisible(!isPrivacy);
    for (QQuickItem* text : goTextsPrivacy) text->setVisible(isPrivacy);
    for (QQuickItem* text : goTextsTerms) text->setVisible(!isPrivacy);
    // The position is relative to the content's height, so it is set two frames later, when the
    // newly visible texts have been laid out.
    InvokeDelayedByFrames(
        *this, [this] { scrollRect->SetVerticalNormalizedPosition(1); }, FramesUntilLaidOut);
}

void PopupLegalText::OnHideFinished() {
    // The base class finishes its own hiding first, and only then is the popup switched off.
    VuskPopup::OnHideFinished();
    SetActive(false);
}

}  // namespace vusk

#include "moc_PopupLegalText.cpp"
