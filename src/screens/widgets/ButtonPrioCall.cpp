#include "screens/widgets/ButtonPrioCall.h"

#include "moc_ButtonPrioCall.cpp"
