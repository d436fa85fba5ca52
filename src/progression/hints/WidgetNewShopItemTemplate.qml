import QtQuick
import Vusk

WidgetNewShopItem {
    textCount: badge
    width: badge.implicitWidth
    height: badge.implicitHeight
    opacity: alpha

    Badge { id: badge }
}
