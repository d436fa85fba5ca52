#include "progression/hints/WidgetNewUnlock.h"

#include "moc_WidgetNewUnlock.cpp"
