#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// Why the shop was opened. Analytics know these numbers, so they never change.
NAMED_ENUM(HowShopWasEntered, MainButton = 0, CannotAffordBuildingUpgrade = 1,
           CannotAffordNewArea = 2, SkipBuildTime = 3, CannotAffordBackendItem = 4,
           EmptyParkingLot = 5, SpecialOfferPopup = 6, LockedAvatarItemClick = 7,
           LockedVehicleFleetCardClick = 8, FleetManagerLockedUnitClick = 9,
           AreaManagerButtonClick = 10, PopupOperationProgressionUnitClick = 11,
           CannotAffordMasteryChallengeReroll = 13, CannotAffordProgressionOpReroll = 14,
           CannotAffordOpReroll = 15, PurchaseNewAreaFromAreaManagerView = 19);

}  // namespace vusk
