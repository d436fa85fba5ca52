#include "screens/widgets/PopupPrioCall.h"

#include "moc_PopupPrioCall.cpp"
