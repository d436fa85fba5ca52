#pragma once

#include <string>

#include "core/scenes/LoadingScreen.h"
#include "platform/engine/Inject.h"

namespace vusk {

class IPlayerManager;
class LoadApp;

/// The loading screen of the start. After the login it shows the player's id, so that someone who
/// gets no further can still name their account.
class VuskTitleLoadingScreen : public LoadingScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The one created last, or null.
    static Handle<VuskTitleLoadingScreen>& Instance();

private:
    void Awake() override;
    void OnPlayerLoggedIn();
    void ShowPlayerId();

    Inject<IPlayerManager> playerManager;
    Inject<LoadApp> loadApp;
    std::string playerId;

    TEMPLATE_STATE(QString, textPlayerId);
};

}  // namespace vusk
