import QtQuick
import Vusk

WidgetNewShopItem {}
