#include "screens/panels/unit/UnitCommands.h"

#include "moc_UnitCommands.cpp"
