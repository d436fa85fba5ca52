#include "screens/gates/PopupTrackingTransparency.h"

#include "moc_PopupTrackingTransparency.cpp"
