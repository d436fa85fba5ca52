#pragma once

#include <string_view>
#include <vector>

namespace vusk {
class IPurchaseTime;
struct PlayerUnit;
struct UnitsData;
struct UnlockHintItem;
enum class UnlockHintMenu;
enum class UnlockLevel;
}  // namespace vusk

/// Questions about the player's records.
namespace vusk::VuskExtensions {

/// Not clamped: below 0 before the start and above 1 after the finish. What takes no time is at 1.
double GetBuildProgress(const IPurchaseTime& purchaseTime);
float GetBuildProgressFloat(const IPurchaseTime& purchaseTime);
double GetUpgradeProgress(const IPurchaseTime& purchaseTime);

// All three are false for a null unit.
bool IsOnTheWayToOp(const PlayerUnit* unit);
bool IsAtOpOrOnTheWay(const PlayerUnit* unit);
bool IsAtOpOrOnTheWay(const PlayerUnit* unit, std::string_view opGuid);

/// Both rows are of one unit type.
bool IsSame(const UnitsData& a, const UnitsData& b);

/// Tier A is 0, and no tier -1.
constexpr int ToTierIndex0Based(UnlockLevel unlockLevel) {
    return static_cast<int>(unlockLevel);
}

bool Exists(const std::vector<UnlockHintItem>& list, UnlockHintMenu menu, std::string_view category,
            std::string_view itemId);

}  // namespace vusk::VuskExtensions
