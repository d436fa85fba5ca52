#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// The notice that follows a purchase the player could not afford. Its template is all of it.
class PopupGenericNotice : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace vusk
