#include "progression/hints/WidgetNewShopItem.h"

namespace vusk {}  // namespace vusk

#include "moc_WidgetNewShopItem.cpp"
