import QtQuick
import Vusk

WidgetNewPlayerTitle {
    textCount: badge
    width: badge.implicitWidth
    height: badge.implicitHeight
    opacity: alpha

    Badge { id: badge }
}
