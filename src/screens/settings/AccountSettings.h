/*
 * Declares a settings sub-view with buttons for two platform sign-ins and for account deletion,
 * plus the items that show its state. SettingsView opens it from OnButtonAccount, after telling it
 * through SetUserCameFromShop where the player came from.
 */
#pragma once

#include "ui/views/VuskSubView.h"

namespace vusk {

class BackendPlayerManager;
class ISaveGameManager;
class ISignInManager;
class PopupHelper;
class VuskText;

// An opaque declaration is enough, since Link takes the method by value and no enumerator is named
// here.
enum class BackendLoginMethod;

/// The page on which the player links the account to a platform's sign-in, or has it deleted.
class AccountSettings : public VuskSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Then the back button leads to the shop.
    void SetUserCameFromShop(bool value) { userCameFromShop = value; }

private:
    void Start() override;
    void OnShow() override;
    void OnDisable() override;
    void OnDismissAnimationFinished() override;

    void DismissAccountSettings();
    void Link(BackendLoginMethod method);
    void OnButtonDeleteAccount();
    void OnDeletionRequested(bool success);
    void UpdateUI();

    Inject<BackendPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISignInManager> signInManager;
    Inject<PopupHelper> popupHelper;

    TEMPLATE_FIELD(VuskButton*, buttonSignInWithApple);
    TEMPLATE_FIELD(VuskButton*, buttonSignInWithGoogle);
    TEMPLATE_FIELD(VuskButton*, buttonDeleteAccount);
    TEMPLATE_FIELD(QQuickItem*, goSignInWithApple);
    TEMPLATE_FIELD(QQuickItem*, goSignInWithGoogle);
    TEMPLATE_FIELD(QQuickItem*, goIsSignedIn);
    TEMPLATE_FIELD(QQuickItem*, goLoading);
    TEMPLATE_FIELD(VuskText*, textLoginError);

    bool isSignedIn = false;
    bool isLoading = false;
    bool hasError = false;
    // SettingsView writes this on each opening, with false as well, so a visit from the shop does
    // not affect the next one.
    bool userCameFromShop = false;
};

}  // namespace vusk
