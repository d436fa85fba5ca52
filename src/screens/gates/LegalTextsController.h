#pragma once

#include "platform/engine/Inject.h"
#include "screens/gates/LegalTextType.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

/// Opens the privacy policy or the terms of use.
class LegalTextsController {
public:
    void ShowPopup(LegalTextType type) { popupHelper->ShowPopupLegalText(type); }

private:
    Inject<PopupHelper> popupHelper;
};

}  // namespace vusk
