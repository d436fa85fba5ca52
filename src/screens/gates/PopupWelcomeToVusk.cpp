/*
 * Opens each legal text from its own button without hiding this popup, so the player comes back to
 * the question; only the accept button confirms the policies and then hides it.
 */
#include "screens/gates/PopupWelcomeToVusk.h"

#include "core/hub/GameController.h"
#include "screens/gates/LegalTextType.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void PopupWelcomeToVusk::Awake() {
    buttonTermsOfUse->AddOnClickListener(
        this, [this] { popupHelper->ShowPopupLegalText(LegalTextType::Terms); });
    buttonPrivacyPolicy->AddOnClickListener(
        this, [this] { popupHelper->ShowPopupLegalText(LegalTextType::Privacy); });
    buttonAccept->AddOnClickListener(this, [this] {
        gameController->ConfirmLegalPolicies();
        Hide();
    });
}

}  // namespace vusk

#include "moc_PopupWelcomeToVusk.cpp"
