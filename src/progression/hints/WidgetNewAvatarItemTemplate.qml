import QtQuick
import Vusk

WidgetNewAvatarItem {
    textCount: badge
    width: badge.implicitWidth
    height: badge.implicitHeight
    opacity: alpha

    Badge { id: badge }
}
