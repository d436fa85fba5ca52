#pragma once

#include <functional>

#include "platform/engine/Routine.h"

namespace vusk {

/// Calls `action` now and then at that interval, until its host drops the routine.
inline Routine Repeat(double seconds, std::function<void()> action) {
    while (true) {
        action();
        co_await Seconds{seconds};
    }
}

}  // namespace vusk
