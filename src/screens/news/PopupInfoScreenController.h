#pragma once

#include "platform/engine/Event.h"

namespace vusk {

/// Shows the promotions in turn, and plays the trailers of our other games.
/// Placeholder: it does neither yet.
class PopupInfoScreenController {
public:
    void DisplayTALQInterstital() {}
    void DisplayZERDInterstitial() {}

    Event<> OnTrailerReloaded;
};

}  // namespace vusk
