/*
 * Supplies the fixed texts by which a challenge's task is recognised. They are compared as text
 * with the task column of the challenge's table row, so a constant must match that column
 * character for character. Each view refers to a string literal, which lives as long as the
 * program, so handlers may keep a copy of the view.
 */
#pragma once

#include <array>
#include <string_view>

/// The kinds of mastery task, as the table of tasks names them.
namespace vusk::MasteryTask {

inline constexpr std::string_view EarnXCoins = "EarnXCoins";
inline constexpr std::string_view EarnXRewardsInUnderYSeconds = "EarnXRewardsInUnderYSeconds";
// This text is also the beginning of the two longer names below, so a test by prefix alone would
// confuse the three. Whoever matches a task must compare the whole text in the end.
inline constexpr std::string_view ResolveXOps = "ResolveXOps";
inline constexpr std::string_view ResolveXOpsWithBuildingY = "ResolveXOpsWithBuildingY";
inline constexpr std::string_view ResolveXOpsWithUnitY = "ResolveXOpsWithUnitY";
inline constexpr std::string_view ResolveXHotspots = "ResolveXHotspots";
inline constexpr std::string_view StartXOpsWithinYSecondsOfAppearance =
    "StartXOpsWithinYSecondsOfAppearance";
// Counts how often the last parked unit has left, not how long none is parked.
inline constexpr std::string_view HaveXTimesNoParkedUnits = "HaveXTimesNoParkedUnits";
inline constexpr std::string_view HaveXUnitsOnPatrol = "HaveXUnitsOnPatrol";
inline constexpr std::string_view RelocateXBuildings = "RelocateXBuildings";
inline constexpr std::string_view ExpandPlayAreaByXCells = "ExpandPlayAreaByXCells";
inline constexpr std::string_view UpgradeAnyUnit = "UpgradeAnyUnit";
inline constexpr std::string_view UpgradeAnyBuilding = "UpgradeAnyBuilding";
inline constexpr std::string_view DriveXDistance = "DriveXDistance";
inline constexpr std::string_view DriveXDistanceWithBuildingYUnits =
    "DriveXDistanceWithBuildingYUnits";
inline constexpr std::string_view OperateXUnitsOfBuildingY = "OperateXUnitsOfBuildingY";
inline constexpr std::string_view PurchaseXNewUnits = "PurchaseXNewUnits";
inline constexpr std::string_view CollectLoginBonus = "CollectLoginBonus";
inline constexpr std::string_view RenameAnyUnit = "RenameAnyUnit";

// The element type and the size are deduced from the list. A constant added above still compiles
// when it is left out here, so each new one has to be entered by hand.
inline constexpr std::array All{EarnXCoins,
                                EarnXRewardsInUnderYSeconds,
                                ResolveXOps,
                                ResolveXOpsWithBuildingY,
                                ResolveXOpsWithUnitY,
                                ResolveXHotspots,
                                StartXOpsWithinYSecondsOfAppearance,
                                HaveXTimesNoParkedUnits,
                                HaveXUnitsOnPatrol,
                                RelocateXBuildings,
                                ExpandPlayAreaByXCells,
                                UpgradeAnyUnit,
                                UpgradeAnyBuilding,
                                DriveXDistance,
                                DriveXDistanceWithBuildingYUnits,
                                OperateXUnitsOfBuildingY,
                                PurchaseXNewUnits,
                                CollectLoginBonus,
                                RenameAnyUnit};

}  // namespace vusk::MasteryTask
