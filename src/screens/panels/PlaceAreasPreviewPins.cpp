#include "screens/panels/PlaceAreasPreviewPins.h"

#include "moc_PlaceAreasPreviewPins.cpp"
