#include "progression/seasons/SeasonPopupIceCreamSkin.h"

#include "moc_SeasonPopupIceCreamSkin.cpp"
