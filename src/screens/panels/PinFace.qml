import QtQuick
import Vusk

// The look of a CommandsPin, around its origin: a drop with a picture and the street below it.
// The street keeps to the screen, whose edges lie `roomLeft` and `roomRight` from the origin: by
// default those of the panel that the CommandsPin stands in.
Item {
    id: root

    property color color: Theme.accent
    property real roomLeft: parent.x
    property real roomRight: parent.parent ? parent.parent.width - parent.x : Infinity
    readonly property alias picture: picture
    readonly property alias button: button
    readonly property alias light: light
    readonly property alias dark: dark
    readonly property alias textLight: textLight
    readonly property alias textDark: textDark

    component Street: Chip {
        x: Math.max(Theme.gap - root.roomLeft, Math.min(-width / 2, root.roomRight - Theme.gap - width))
        y: 22
        width: Math.min(implicitWidth, 760)
        opacity: markup === "" ? 0 : 1
        icon: "map-marker"
    }

    Item { id: light; Street { id: textLight; fill: Theme.paper } }
    Item { id: dark; Street { id: textDark; fill: Theme.ink } }
    Rectangle {
        x: -width / 2
        y: -height * 1.15
        width: 70
        height: width
        radius: 10
        rotation: 45
        color: root.color
    }
    VuskButton {
        id: button
        x: -width / 2
        y: -height - 28
        width: 156
        height: width

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.paper
            border { width: 12; color: root.color }
        }
        Icon { id: picture; anchors.centerIn: parent; size: 104 }
    }
}
