#pragma once

#include <functional>
#include <string_view>

#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskButton;
class VuskButtonSpriteSwap;
class VuskText;

/// A row of the settings: a name, and a button that shows the present choice, if there is one.
class MainSettingsElement : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    VuskButton& GetVuskButton() const { return *vuskButton; }
    void SetButtonText(std::string_view value);
    /// Only for a row with a switch.
    void SetIsSwitchedOn(bool value);
    void AddCallback(Owner* owner, std::function<void()> action);

private:
    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(VuskButton*, vuskButton);
    /// Its sprites are "on" and "off".
    TEMPLATE_FIELD(VuskButtonSpriteSwap*, spriteSwap);
};

}  // namespace vusk
