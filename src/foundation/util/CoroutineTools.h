#pragma once

#include <functional>

#include "platform/engine/Routine.h"

/// Routines that many behaviours have a use for.
namespace vusk::CoroutineTools {

/// Reports `from` at once and, after the delay, a value a frame until it has reported exactly `to`.
Routine FromToLerpCoroutineGameTime(float from, float to, float duration, float startDelay,
                                    std::function<void(float)> update,
                                    std::function<void()> onFinish = {});

}  // namespace vusk::CoroutineTools
