#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// What kind of thing the shop sells.
NAMED_ENUM(ShopItemCategory, Bundles, Buildings, Units, Avatar, Currencies);

}  // namespace vusk
