#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

class AudioController;
class GameConfig;
class VuskImage;
class VuskText;

/// Celebrates a new combo level and shows the currency of its bonus.
class PopupComboLevelUp : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Counts from 0.
    void SetLevel(int level);

private:
    void Start() override;

    Inject<AudioController> audioController;
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskText*, textLevel);
    TEMPLATE_FIELD(VuskImage*, imageBonus);
};

}  // namespace vusk
