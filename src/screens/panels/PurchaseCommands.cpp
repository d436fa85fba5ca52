#include "screens/panels/PurchaseCommands.h"

#include "moc_PurchaseCommands.cpp"
