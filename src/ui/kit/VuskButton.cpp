/*
 * Taps reach a button's listeners through the button itself or through the long-press overlay on
 * it, which takes the pointer events and decides by the time held. The overlay raises the long tap
 * from its update while the finger is still down, and passes a shorter press on as a click. The
 * remaining classes change what a button shows.
 */
#include "ui/kit/VuskButton.h"

#include "core/audio/AudioController.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Items.h"
#include "ui/kit/VuskText.h"

namespace vusk {

VuskButton::VuskButton(QQuickItem* parent) : Pressable(parent) {
    // Subscribed here, ahead of any owner's listener. As OnClick is virtual, an override runs in
    // its place.
    AddOnClickListener(this, &VuskButton::OnClick);
}

void VuskButton::SetText(std::string_view plain) {
    if (label) label->SetText(plain);
}

bool VuskButton::IsVisible() const {
    return label && label->IsActiveSelf();
}

void VuskButton::SetIsVisible(bool value) {
    if (label) label->SetActive(value);
    // Opacity rather than visibility, since Qt gives a hidden item no taps.
    if (targetGraphic) targetGraphic->setOpacity(value ? 1 : 0);
}

void VuskButton::OnClick() {
    if (auto* audio = audioController.Find()) audio->Play(Clips::DefaultTap);
}

void VuskButton::WarnUnlessLongPressable() {
    if (FindBelow<VuskButtonLongPress>(*this)) return;
    Log::Warning(
        "No VuskButtonLongPress component found. LongTapListener may not work.\nA "
        "VuskButtonLongPress component needs to be added to a graphic that is blocking the entire "
        "button.");
}

void VuskButtonLongPress::Awake() {
    if (!vuskButton) vuskButton = FindAbove<VuskButton>(*this);
    setParentItem(vuskButton);
    FillParent(*this);
}

void VuskButtonLongPress::Update() {
    if (!isPointerDown || !IsHeldLongEnough()) return;
    // Cleared so that one press raises one long tap.
    isPointerDown = false;
    vuskButton->InvokeLongTap();
}

void VuskButtonLongPress::OnPointerDown(const PointerEvent& /*event*/) {
    vuskButton->SetPressed(true);
    timeRealPointerDown = Time::Real();
    isPointerDown = true;
}

void VuskButtonLongPress::OnPointerClick(const PointerEvent& /*event*/) {
    // A press of 0.5 seconds is a click; one of 0.8 is dropped here, as the long tap stands for
    // it.
    if (!IsHeldLongEnough()) vuskButton->InvokeClick();
}

void VuskButtonLongPress::OnPointerUp(const PointerEvent& /*event*/) {
    vuskButton->SetPressed(false);
    isPointerDown = false;
}

bool VuskButtonLongPress::IsHeldLongEnough() const {
    return Time::Real() - timeRealPointerDown >= LongTapSeconds;
}

void VuskButtonSpriteSwap::SetSprite(int index) {
    if (QQuickItem* graphic = vuskButton->TargetGraphic())
        graphic->setProperty("sprite", sprites.value(index));
}

void VuskButtonWithCost::SetCost(std::int64_t value) {
    // Kept in full, since the text is shortened.
    cost = value;
    textCost->SetText(VuskExtensions::ToShortValue(value));
}

}  // namespace vusk

#include "moc_VuskButton.cpp"
