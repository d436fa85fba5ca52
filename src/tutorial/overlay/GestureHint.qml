import QtQuick
import Vusk

// Shows how to drag the map with a hand, or how to zoom it with two fingertips.
Item {
    id: root

    // "Drag" or "Zoom"; anything else shows nothing.
    property string gesture
    property real beat: 0
    readonly property real swing: Math.sin(2 * Math.PI * beat)

    visible: gesture === "Drag" || gesture === "Zoom"

    NumberAnimation on beat { from: 0; to: 1; duration: 2400; loops: Animation.Infinite; running: root.visible }

    component Fingertip: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 110
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.gold, 0.7)
            border { width: 8; color: Theme.paper }
        }
    }

    Fingertip {
        x: root.gesture === "Drag" ? 220 * root.swing : 130 + 70 * root.swing
        y: root.gesture === "Drag" ? 0 : -x

        VuskImage { x: -68; y: -14; width: 180; height: 220; sprite: "tutorial/hand" }
    }

    Fingertip {
        visible: root.gesture === "Zoom"
        x: -130 - 70 * root.swing
        y: -x
    }
}
