import QtQuick
import Vusk

// The marker reaches a little beyond `size`. The present bonus stands in the middle.
EmergencyBonusTimer {
    id: root

    property real size: 180
    property bool showsBonus: true
    readonly property real thickness: size * 0.14

    component Separator: Rectangle {
        width: root.thickness * 0.22
        height: root.thickness
        color: Theme.paper
    }

    implicitWidth: size
    implicitHeight: size
    ringRadius: (size - thickness) / 2
    rectEmergencyBonusArrows: arrows
    imageEmergencyBonusTimer: ring
    rectEmergencyBonusMarker: marker
    emergencyBonusSegments: [first, second, third]
    textMarkerBonus: percent
    arrowTemplate: EmergencyBonusDisplayArrow {
        Icon { anchors.centerIn: parent; rotation: -90; name: "chevron-right"; size: root.thickness; color: Theme.paper; opacity: 0.6 }
    }

    // Mirrored, so that what is left lies ahead of the marker.
    RadialFill {
        id: ring
        anchors.fill: parent
        thickness: root.thickness
        color: Theme.good
        trackColor: Theme.line
        transform: Scale { origin.x: root.width / 2; xScale: -1 }
    }
    Item {
        anchors.centerIn: parent

        Item { id: arrows }
        Separator { id: first }
        Separator { id: second }
        Separator { id: third }
        Item {
            id: marker
            height: root.thickness * 1.1

            Icon { anchors.centerIn: parent; name: "menu-up"; size: root.thickness * 2.6; color: Theme.ink }
        }
    }
    TitleText {
        id: percent
        visible: root.showsBonus
        anchors.centerIn: parent
        width: root.size * 0.62
        size: root.size * 0.22
        color: Theme.shade(Theme.good)
    }
}
