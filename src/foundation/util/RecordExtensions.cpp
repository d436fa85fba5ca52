/*
 * Answers questions about records: how far a timed purchase has come, what a unit is doing, and
 * whether two records or hints match. Progress is worked out from the current UTC time at each
 * call, and nothing is stored.
 */
#include "foundation/util/RecordExtensions.h"

#include <algorithm>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "progression/hints/UnlockHintItem.h"
#include "state/records/PlayerUnit.h"

namespace vusk::VuskExtensions {

// A duration of 0 counts as complete, which also avoids dividing by zero. The result is not
// clamped: 30 of 60 seconds give 0.5, 90 give 1.5, and a start in the future gives a negative
// value.
double GetBuildProgress(const IPurchaseTime& purchaseTime) {
    if (purchaseTime.PurchaseDuration() == 0) return 1;
    const TimeSpan passed = VuskDateTime::UtcNow() - purchaseTime.PurchaseTimeStartUtc();
    return passed.TotalSeconds() / purchaseTime.PurchaseDuration();
}

float GetBuildProgressFloat(const IPurchaseTime& purchaseTime) {
    return static_cast<float>(GetBuildProgress(purchaseTime));
}

double GetUpgradeProgress(const IPurchaseTime& purchaseTime) {
    return GetBuildProgress(purchaseTime);
}

// Moving or computing a path counts only if the unit is to work on arrival.
bool IsOnTheWayToOp(const PlayerUnit* unit) {
    using enum PlayerUnitState;
    return unit && unit->stateOnTargetReached == Work &&
           (unit->state == MoveToOp || unit->state == ComputePath);
}

bool IsAtOpOrOnTheWay(const PlayerUnit* unit) {
    return unit && (unit->state == PlayerUnitState::Work || IsOnTheWayToOp(unit));
}

// The first test must come first, since it rejects a null unit before the guid is read.
bool IsAtOpOrOnTheWay(const PlayerUnit* unit, std::string_view opGuid) {
    return IsAtOpOrOnTheWay(unit) && unit->assignedOperationGuid == opGuid;
}

bool IsSame(const UnitsData& a, const UnitsData& b) {
    return GameController::GetUUID(a) == GameController::GetUUID(b);
}

// One hint must match in all three fields; an empty list gives false.
bool Exists(const std::vector<UnlockHintItem>& list, UnlockHintMenu menu, std::string_view category,
            std::string_view itemId) {
    return std::ranges::any_of(list, [&](const UnlockHintItem& hint) {
        return hint.menu == menu && hint.category == category && hint.itemId == itemId;
    });
}

}  // namespace vusk::VuskExtensions
