#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class InputField;
class VuskButton;

/// A developer's panel that logs the item ids of the pieces whose picture's name begins with a
/// text.
class AvatarIdFinder : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void Find();

    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(InputField*, inputName);
    TEMPLATE_FIELD(VuskButton*, buttonFind);
};

}  // namespace vusk
