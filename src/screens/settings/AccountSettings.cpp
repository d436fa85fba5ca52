/*
 * Links the player to an Apple or Google account and takes requests to delete the account. The
 * flags isSignedIn, isLoading and hasError hold the state of the view, and UpdateUI draws from
 * them, so it has to follow a change to a flag. Deletion passes through a confirmation popup and
 * the player manager, and a successful request is marked in the save game.
 */
#include "screens/settings/AccountSettings.h"

#include "backend/account/BackendLoginMethod.h"
#include "backend/account/BackendPlayerManager.h"
#include "backend/account/ISignInManager.h"
#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "screens/gates/PopupConfirmAccountDeletion.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

void AccountSettings::Start() {
    buttonSignInWithApple->AddOnClickListener(this,
                                              [this] { Link(BackendLoginMethod::AppleSignIn); });
    buttonSignInWithGoogle->AddOnClickListener(this,
                                               [this] { Link(BackendLoginMethod::GoogleSignIn); });
    buttonDeleteAccount->AddOnClickListener(this, &AccountSettings::OnButtonDeleteAccount);
    UpdateUI();
    if (buttonBack) buttonBack->AddOnClickListener(this, &AccountSettings::DismissAccountSettings);
    // A revoked authorization brings the sign-in choice back even while the view is open.
    signInManager->OnAuthorizationRevoked.Subscribe(this, [this] {
        isSignedIn = false;
        UpdateUI();
    });
}

void AccountSettings::OnShow() {
    // Either provider counts as signed in. The state is read anew, as it may have changed since
    // the last time.
    isSignedIn = playerManager->IsSignedInWithApple() || playerManager->IsSignedInWithGoogle();
    isLoading = false;
    UpdateUI();
}

void AccountSettings::OnDisable() {
    isLoading = false;
    // Cleared here, so an old login error is gone when the view is next shown.
    hasError = false;
    UpdateUI();
}

void AccountSettings::OnDismissAnimationFinished() {
    VuskSubView::OnDismissAnimationFinished();
    // Deactivated only now, so that the dismiss animation can play out first.
    SetActive(false);
}

void AccountSettings::DismissAccountSettings() {
    Dismiss(SubviewAnimationMode::Animated);
    if (userCameFromShop) gameController->GetMainView()->OpenShop();
}

void AccountSettings::Link(BackendLoginMethod method) {
    // Drawn before the request starts; onDone takes it back on success and on failure.
    isLoading = true;
    UpdateUI();
    const auto onDone = Guard(this, [this, method](bool success, BackendErrorCode errorCode) {
        isLoading = false;
        hasError = !success;
        isSignedIn = success;
        // An identity that is already claimed gets its own message, and other errors share one.
        // After a success the method is stored only if there is a save game.
        if (hasError)
            textLoginError->SetTerm(errorCode == BackendErrorCode::IdentityAlreadyClaimed
                                        ? "Settings/LinkAlreadyClaimed"
                                        : "Settings/LinkFailed");
        else if (const auto saveGame = saveGameManager->GetSaveGame())
            saveGame->loginMethod = method;
        UpdateUI();
    });
    if (method == BackendLoginMethod::AppleSignIn)
        playerManager->SignInWithAppleAndLinkAccount(onDone);
    else playerManager->SignInWithGoogleAndLinkAccount(onDone);
}

void AccountSettings::OnButtonDeleteAccount() {
    auto* popup = popupHelper->ShowConfirmAccountDeletion();
    // Without a popup nobody can confirm, so nothing is requested.
    if (!popup) return;
    popup->SetCallback(Guard(this, [this](bool isConfirmed) {
        if (!isConfirmed) return Log::Info("Canceled account deletion");
        playerManager->RequestAccountDeletion(
            Guard(this, [this](bool success) { OnDeletionRequested(success); }));
    }));
}

void AccountSettings::OnDeletionRequested(bool success) {
    const auto saveGame = saveGameManager->GetSaveGame();
    // A failed request leaves the mark unset, so the save does not record a deletion that was not
    // requested.
    if (!success || !saveGame) return;
    saveGame->isRequestingAccountDeletion = true;
    gameController->Save({}, SaveTarget::LocalOnly);
}

void AccountSettings::UpdateUI() {
    goSignInWithApple->setVisible(false);
    goSignInWithGoogle->setVisible(!isSignedIn);
    goIsSignedIn->setVisible(isSignedIn);
    goLoading->setVisible(isLoading);
    textLoginError->SetActive(hasError);
}

}  // namespace vusk

#include "moc_AccountSettings.cpp"
