#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// Why the shop was opened; the name is tracked with the opening.
NAMED_ENUM(HowShopWasEntered, MainButton, CannotAffordBuildingUpgrade, CannotAffordNewArea,
           SkipBuildTime, CannotAffordBackendItem, EmptyParkingLot, SpecialOfferPopup,
           PopupOperationProgressionUnitClick = 11, CannotAffordProgressionOpReroll = 14,
           CannotAffordOpReroll = 15, PurchaseNewAreaFromAreaManagerView = 19);

}  // namespace vusk
