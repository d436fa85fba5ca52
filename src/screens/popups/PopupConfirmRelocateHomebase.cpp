#include "screens/popups/PopupConfirmRelocateHomebase.h"

#include "moc_PopupConfirmRelocateHomebase.cpp"
