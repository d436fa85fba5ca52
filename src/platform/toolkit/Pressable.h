#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/PointerWidget.h"

namespace vusk {

/// The toolkit's button: it knows when it is pressed and reports its clicks. One that is disabled
/// or not interactable does not click, but still keeps taps from what lies behind it.
class Pressable : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY lookChanged)

public:
    using PointerWidget::PointerWidget;

    bool IsPressed() const { return pressed; }
    void SetPressed(bool value) { Publish(pressed, value && CanClick()); }
    bool IsInteractable() const { return interactable; }
    /// Templates grey out a button that is not interactable.
    void SetInteractable(bool value) { Publish(interactable, value); }
    bool CanClick() const { return interactable && IsActiveAndEnabled(); }
    bool IsBackButton() const { return isBackButton; }

    /// Runs every click listener, as a real tap would.
    void InvokeClick();

    Event<> OnClicked;

signals:
    /// For a template's own controls, such as a closing cross.
    void clicked();

protected:
    void OnPointerDown(const PointerEvent& /*event*/) override { SetPressed(true); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    TEMPLATE_STATE(bool, pressed);
    /// The device's back key clicks the topmost such button that a finger could reach.
    TEMPLATE_OPTION(bool, isBackButton);
    bool interactable = true;
};

}  // namespace vusk
