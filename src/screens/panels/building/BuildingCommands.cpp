#include "screens/panels/building/BuildingCommands.h"

#include "moc_BuildingCommands.cpp"
