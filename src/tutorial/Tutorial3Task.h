#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The hundreds are the chapter. Save games depend on the order.
// clang-format off
NAMED_ENUM(Tutorial3Task,
    _1_Welcome1 = 0,
    _1_Welcome2 = 1,
    _1_AskForGPS = 2,
    _2_TouchToMoveMap = 200,
    _2_TouchToZoom = 201,
    _2_ConfirmDefaultStartLocation = 202,
    _3_TapOnFirstOp = 300,
    _3_SelectUnitForFirstOpInPopup = 301,
    _3_SelectUnitForFirstOpInMap = 302,
    _3_WaitForFirstOpFinished = 303,
    _3_CollectRewardForFirstOp = 304,
    _4_TapOnSecondOp = 400,
    _4_CloseSecondOpPopup = 401,
    _4_OpenShopForFirstBuilding = 402,
    _4_PurchaseFirstBuilding = 403,
    _4_PlaceFirstBuildingOnMap = 404,
    _4_ConfirmPlaceFirstBuildingOnMap = 405,
    _4_ClickFirstBuildingInInventory = 406,
    _4_CollectExtraBonus = 407,
    _5_PressHomeButton = 500,
    _5_SelectDepotForFirstUpgrade = 501,
    _5_SelectUpgradeCommandForFirstUpgrade = 502,
    _5_PurchaseFirstUpgrade = 503,
    _5_SelectDepotForFinishUpgrade = 504,
    _5_SelectUpgradeCommandForFinishUpgrade = 505,
    _5_ClickFinishUpgradeFirestation = 506,
    _5_CollectExtraBonus = 507,
    _6_SelectDepotForSecondUnit = 600,
    _6_SelectDepotSlotForSecondUnit = 601,
    _6_PurchaseSecondUnit = 602,
    _6_AssignSecondUnitToDepot = 603,
    _6_SelectDepotForFinishSecondUnit = 604,
    _6_SelectDepotSlotForFinishSecondUnit = 605,
    _6_FinishSecondUnitWithEmeralds = 606,
    _7_TapOnSecondOp1 = 700,
    _7_SelectUnit1ForSecondOperationInPopup = 701,
    _7_SelectUnit1ForSecondOpInMap = 702,
    _7_TapOnSecondOp2 = 703,
    _7_SelectUnit2ForSecondOperationInPopup = 704,
    _7_SelectUnit2ForSecondOpInMap = 705,
    _7_WaitForSecondOpFinished = 706,
    _7_CollectRewardForSecondOp = 707,
    _7_CollectExtraBonus = 708,
    _8_GoodLuck1 = 800,
    _8_GoodLuck2 = 801);
// clang-format on

}  // namespace vusk
