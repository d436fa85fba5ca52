#pragma once

#include <functional>

#include "platform/base/Vectors.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

/// Plays reward animations and floating texts.
/// Placeholder: it shows nothing yet.
class AnimationCanvas {
public:
    void Currency(const CurrencyAmounts& /*reward*/, Vector2d /*anchoredSpawnPos*/,
                  bool /*isPrioBonus*/, const std::function<void()>& /*onFinished*/) {}
    void TextAPIErrorTryAgainLater() {}
};

}  // namespace vusk
