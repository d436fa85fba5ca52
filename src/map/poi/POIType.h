#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The kinds of places of interest. As an operation's tag, `General` fits every place.
NAMED_ENUM(POIType, Undefined = -1, Castle, Park, Ruins, Museum, Monument, Watermill, Windmill,
           ComTower, Zoo, Religious, Industrial, Sports, Library = 1000, AmusementPark, Cinema,
           Prison, School, Stadium, Theatre, Restaurant, Hotel, Supermarket, Cafe, Bar, Pharmacy,
           Hospital, Bank, Parking, Fastfood, Bakery, Hairdresser, Fuel, General = 30000);

}  // namespace vusk
