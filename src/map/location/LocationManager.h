#pragma once

#include <string>

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

/// The native location plug-in's demonstration: whom the plug-in sends to, and where the buttons
/// go. No scene of the game has one.
class LocationManager final : public Behaviour {
public:
    /// The top of the next button; each call moves one down.
    int CalculateButtonPos() {
        return initialPosY + ++buttonCount * (buttonHeight + distanceBetweenButtons);
    }

    std::string msgReceivingGameObjectName = "LocationMessageReceiver";
    std::string msgReceivingMethodName = "setCurrentLocation";
    std::string authStatus = "Not Determined";
    Vector2d customizedPosition{51.50998, -0.1337};

    int initialPosX = 40;
    int initialPosY = 100;
    int buttonWidth = 240;
    int buttonHeight = 10;
    int distanceBetweenButtons = 10;
    int initialPosLabelX = 340;
    int labelWidth = 350;
    int labelHeight = 150;

private:
    int buttonCount = 0;
};

/// The plug-in's own side of the demonstration; there is nothing of it in the game.
class LocationManagerBridge final {};

}  // namespace vusk
