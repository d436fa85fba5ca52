#include "screens/widgets/MainComboMeter.h"

#include "moc_MainComboMeter.cpp"
