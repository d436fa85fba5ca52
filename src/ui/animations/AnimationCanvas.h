#pragma once

#include <functional>

#include "platform/base/Vectors.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

class SceneUnit;

/// Plays reward animations and floating texts.
/// Placeholder: it shows nothing yet.
class AnimationCanvas {
public:
    enum class InvalidPositionReason {
        Unkown,
        OnUndiscoveredCell,
        CanNotSpawnBuildingOnLockedCell,
        SpawnPositionTooFarFromRequestedPosition,
        InvalidCountry,
        TooCloseToBuildingOfSameType,
        TooCloseToOtherBuilding,
    };

    void Currency(const CurrencyAmounts& /*reward*/, Vector2d /*anchoredSpawnPos*/,
                  bool /*isPrioBonus*/, const std::function<void()>& /*onFinished*/) {}
    void DespawnSceneUnit(const SceneUnit& /*sceneUnit*/) {}
    void TextInvalidSpawnPosition(InvalidPositionReason /*reason*/) {}
    void TextCannotSellLastBuilding() {}
    void TextCannotSellInsufficientLots() {}
    void TextAPIErrorTryAgainLater() {}
};

}  // namespace vusk
