#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Random.h"

namespace vusk {

class SceneUnit;
struct OperationsData;
struct PlayerUnit;

/// The rules of units.
/// Placeholder: it knows none yet.
class UnitTools {
public:
    static std::string NewGuid() { return Random::NewGuid(); }
    SceneUnit* FindSceneUnit(const PlayerUnit& /*unit*/) const { return nullptr; }
    std::vector<SceneUnit*> FindUnitsInArea(int /*playArea*/, bool /*includeMergedAreas*/) const {
        return {};
    }
    bool HasAllRequiredUnits(const OperationsData& /*operationsData*/) const { return true; }
    int FindCoinReward(const std::string& /*unitName*/) const { return 0; }

    Event<const std::shared_ptr<PlayerUnit>&> OnBeforeUnitRemoved;
    Event<const std::shared_ptr<PlayerUnit>&> OnAfterUnitRemoved;
};

}  // namespace vusk
