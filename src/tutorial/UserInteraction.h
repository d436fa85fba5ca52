#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The actions that a tutorial step can lock. A step that unlocks `All` unlocks everything.
// clang-format off
NAMED_ENUM(UserInteraction,
    // General
    Custom = -1,
    All = 0,
    OpenSettings = 1,
    OpenProfile = 2,
    OpenShop = 3,
    FocusHomeBase = 4,
    ClosePopup = 5,
    OpenHighscores = 6,
    OpenResourcesHelp = 7,
    SwitchMapStyle = 8,
    OpenMastery = 9,
    ClickInventory = 10,
    OpenComboInfo = 11,
    OpenManager = 12,

    // Map
    ClickMapUnit = 1001,
    ClickMapBuilding = 1002,
    ClickMapOp = 1003,
    ClickMapHotspot = 1004,
    ClickMapHospital = 1005,
    AbortSpawnUnit = 1006,
    ClickMapFirestation = 1007,
    ClickMapOpForFiretruck = 1008,
    ClickMapOpForAmbulance = 1009,
    ClickMapPatrol = 1010,
    ClickMapFiretruck = 1011,
    ClickMapAmbulance = 1012,
    ClickMapPOI = 1013,
    AbortSpawnBuilding = 1014,
    ClickPrioCallButton = 1015,
    ClickMapRoamer = 1016,
    ClickGift = 1017,

    // Shop
    OBSOLETE_ShopChangeTab = 2001,
    ShopBack = 2002,
    ShopInspectBuilding = 2003,
    ShopPurchaseBuilding = 2004,
    ShopUpgradeBuilding = 2005,
    ShopChangeTabToBundles = 2006,
    ShopChangeTabToBuildings = 2007,
    ShopChangeTabToUnits = 2008,
    ShopChangeTabToAvatar = 2009,
    ShopChangeTabToCurrencies = 2010,
    ShopScrollItems = 2011,
    ShopInspectUnit = 2012,
    ShopUpgradeUnit = 2013,
    ShopUpgradeFirestation = 2014,

    // Unit commands
    UnitCommandsPatrolMode = 3001,
    UnitCommandsSendUnit = 3002,
    UnitCommandsClose = 3003,
    UnitCommandsSetName = 3004,
    UnitCommandsClickLevelUp = 3005,
    UnitCommandsContextMenu = 3006,
    UnitCommandsUpgrade = 3007,
    UnitCommandsSell = 3008,

    // Patrol commands
    PatrolCommandsAccept = 4001,
    PatrolCommandsCancel = 4002,

    // Building commands
    BuildingCommandsClose = 5001,
    BuildingCommandsUpgradeSlot = 5002,
    BuildingCommandsSelectUnit = 5003,
    BuildingCommandsClickFreeParkingLot = 5004,
    BuildingCommandsClickLevelUp = 5005,
    BuildingCommandsContextMenu = 5006,
    BuildingCommandsUpgrade = 5007,
    BuildingUpgradeCommandsClose = 5008,
    BuildingUpgradeCommandsUpgrade = 5009,
    BuildingCommandsRelocate = 5010,
    BuildingCommandsSelectUnassignedUnit = 5011,
    BuildingCommandsSell = 5012,
    BuildingCommandsSetName = 5013,

    // Operation commands
    OperationSelectUnit = 6001,
    OperationClickOpPin = 6002,

    // Operation popup
    OpPopupSelectUnit = 7001,
    OpPopupSelectFiretruck = 7002,
    OpPopupSelectAmbulance = 7003,
    OpPopupSelectUnassignedUnit = 7004,
    ProgOpPopupSelectProgUnit = 7101,
    ProgOpPopupSelectProgBuilding = 7102,
    ProgOpPopupReroll = 7103,

    // Highscores
    HighscoresBack = 8001,
    HighscoresAddFriend = 8002,
    HighscoresRemoveFriend = 8003,
    HighscoresViewOtherProfile = 8004,

    // Profile and avatar
    AvatarDesigner = 9001,
    AvatarBack = 9002,
    OpenVehicleFleet = 9003,
    OpenPlayerStats = 9004,
    AvatarEditUserNameOrTitle = 9005,
    AvatarEditUserName = 9006,
    AvatarEditTitle = 9007,
    DismissEditProfileContextMenu = 9008,

    // Mastery
    MasteryChangeTabToDaily = 10001,
    MasteryChangeTabToWeekly = 10002,
    MasteryChangeTabToRewards = 10003,
    MasteryBack = 10004,
    MasteryClaimChallenge = 10005,
    MasteryClaimVault = 10006,
    MasteryRerollChallenge = 10007,
    MasteryClaimReward = 10008,

    // Settings
    SettingsRelocateHomebase = 11001,

    // Manager
    ManagerBack = 12001,
    AreaNavigationLeft = 12002,
    AreaNavigationRight = 12003,
    ManagerChangeTabToUnits = 12004,
    ManagerChangeTabToOps = 12005,
    ManagerChangeTabToAreas = 12006,
    ManagerJumpToArea = 12007,
    ManagerRenameArea = 12008,
    ManagerBuyNewDepot = 12009);
// clang-format on

}  // namespace vusk
