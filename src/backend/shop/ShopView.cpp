#include "backend/shop/ShopView.h"

#include "moc_ShopView.cpp"
