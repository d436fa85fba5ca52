#include "screens/panels/building/BuildingUpgradeCommands.h"

#include "moc_BuildingUpgradeCommands.cpp"
