import QtQuick
import Vusk

// A rounded surface that stands on a darker lip and sinks onto it when pressed.
Item {
    id: root

    property color color: Theme.paper
    property color lipColor: color.hslLightness > 0.9 ? Theme.line : Theme.shade(color)
    property real radius: Theme.radius
    property real lip: Theme.lip
    property bool pressed: false
    property alias border: top.border
    default property alias content: top.data

    Rectangle {
        y: root.lip
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        color: root.lipColor
    }

    Rectangle {
        id: top
        y: root.pressed ? root.lip * 0.75 : 0
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        color: root.pressed ? Qt.darker(root.color, 1.06) : root.color
        border.width: 0
    }
}
