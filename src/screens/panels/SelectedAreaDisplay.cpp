#include "screens/panels/SelectedAreaDisplay.h"

#include "moc_SelectedAreaDisplay.cpp"
