#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/popups/VuskPopup.h"

// The popups that stand between the player and the game while something outside it is wrong.
// Whoever opens one decides what trying again means; the popup decides when it may close.

namespace vusk {

class BackendPlayerManager;
class GameConfig;
class GameController;
class ISessionController;
class VuskButton;
class VuskText;

/// A gate with one button, and callbacks for when it lets the player try again.
class GatePopup : public VuskPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void AddCallback(std::function<void()> action) { callbacks.push_back(std::move(action)); }

protected:
    /// The button's usual job: it runs the callbacks and hides the popup.
    virtual void Confirm();
    void RunCallbacks() const;
    /// A gate with nothing to offer shows no button.
    void ShowButton(bool isShown);

    /// An override calls this.
    void Awake() override;

    Inject<GameController> gameController;
    std::vector<std::function<void()>> callbacks;

    TEMPLATE_FIELD(VuskButton*, buttonOK);
};

/// Stays until the network is back.
class PopupNoInternet : public GatePopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Confirm() override;
};

/// Follows a failed login. When the backend refused it for now and said when to try again, it says
/// so, and its button waits until then.
class PopupConnectionError : public GatePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetCallback(std::function<void()> action) { callbacks = {std::move(action)}; }

private:
    void Awake() override;
    void Update() override;

    Inject<BackendPlayerManager> playerManager;

    /// The whole seconds that the button last showed; none before.
    std::optional<int> secondsShown;

    TEMPLATE_FIELD(VuskText*, titleText);
    TEMPLATE_FIELD(VuskText*, bodyText);
};

/// Says that another device is playing, and goes by itself once this one may.
class PopupPreventDuplicateLogin : public GatePopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Update() override;

    Inject<ISessionController> sessionController;

    bool isSessionValid = false;
};

/// Stays until a time check finds the device's clock right.
class PopupSystemTimeNotValid : public GatePopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Confirm() override { RunCallbacks(); }
};

/// Leads to the app store, and stays. Without a store page it only tells.
class PopupMandatoryUpdate : public GatePopup {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Confirm() override;

    Inject<GameConfig> gameConfig;
};

}  // namespace vusk
