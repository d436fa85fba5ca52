#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class AudioController;
class GameController;
struct PlayerHotspot;

/// Celebrates a completed hotspot. Closing it collects the reward, unless the player has already.
class PopupHotspotCompleted : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlayerHotspot(std::shared_ptr<PlayerHotspot> value) {
        playerHotspot = std::move(value);
    }

private:
    void Start() override;
    void OnHideFinished() override;

    Inject<AudioController> audioController;
    Inject<GameController> gameController;
    std::shared_ptr<PlayerHotspot> playerHotspot;
};

}  // namespace vusk
