/*
 * Fills the notice's optional detail line, and logs an error if the template has none.
 */
#include "ui/popups/PopupGenericNotice.h"

#include "platform/base/Log.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupGenericNotice::SetDetail(const std::string& text) {
    if (!textDetail) return Log::Error("This notice has no detail line.");
    textDetail->SetText(text);
}

}  // namespace vusk

#include "moc_PopupGenericNotice.cpp"
