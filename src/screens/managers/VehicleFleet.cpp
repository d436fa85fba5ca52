#include "screens/managers/VehicleFleet.h"

#include "moc_VehicleFleet.cpp"
