#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class VuskText;

/// A notice that only tells the player something: after a purchase that could not be afforded, an
/// ad that did not play, a payment that did not go through or a page that cannot be opened. Each
/// has a template of its own; one with a detail line shows the text that the game sets.
class PopupGenericNotice : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shown exactly as written, such as an address.
    void SetDetail(const std::string& text);

private:
    TEMPLATE_OPTION(VuskText*, textDetail);
};

}  // namespace vusk
