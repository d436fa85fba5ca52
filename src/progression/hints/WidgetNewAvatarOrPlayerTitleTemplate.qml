import QtQuick
import Vusk

WidgetNewAvatarOrPlayerTitle {
    textCount: badge
    width: badge.implicitWidth
    height: badge.implicitHeight
    opacity: alpha

    Badge { id: badge }
}
