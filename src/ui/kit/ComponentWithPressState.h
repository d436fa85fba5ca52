#pragma once

#include "platform/engine/Event.h"
#include "platform/toolkit/PointerWidget.h"

namespace vusk {

/// A list item that looks pressed and reports its clicks without being a button.
class ComponentWithPressState : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnClick;

protected:
    /// An override calls this.
    void Awake() override { SetIsPressed(false); }
    void OnPointerDown(const PointerEvent& /*event*/) override { SetIsPressed(true); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetIsPressed(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override {
        SetIsPressed(false);
        OnClick();
    }

    void SetIsPressed(bool value) {
        if (goPressed) goPressed->setVisible(value);
    }

private:
    TEMPLATE_OPTION(QQuickItem*, goPressed);
};

}  // namespace vusk
