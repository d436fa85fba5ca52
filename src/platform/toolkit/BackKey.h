#pragma once

#include "platform/engine/Inject.h"

namespace vusk {

/// The switch for the device's back key. While it is off, the key does nothing.
class BackKey {
public:
    static bool IsEnabled() { return PerGame<BackKey>().isEnabled; }
    static void SetEnabled(bool value) { PerGame<BackKey>().isEnabled = value; }

private:
    bool isEnabled = true;
};

}  // namespace vusk
