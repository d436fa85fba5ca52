#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class AbstractWidgetTextInput;

/// A popup that asks for a name. It hides at the first result, whether or not the name was taken.
class PopupWithTextInput : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void AnnounceName() = 0;

    TEMPLATE_FIELD(AbstractWidgetTextInput*, widget);

private:
    void Awake() override;
};

}  // namespace vusk
