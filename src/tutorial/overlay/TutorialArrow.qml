import QtQuick
import Vusk

// A bobbing arrow and a pulsing frame around a target whose middle is this item's place.
Item {
    id: root

    // Empty for an object on the map, which gets a ring.
    property size targetSize
    property bool pointsUp
    readonly property bool isOnMap: targetSize.width <= 0
    readonly property real frameWidth: isOnMap ? 210 : targetSize.width + 24
    readonly property real frameHeight: isOnMap ? 210 : targetSize.height + 24
    readonly property real length: picture.height + 40
    // Over a button as wide as the screen the arrow keeps to its right, clear of the line of
    // instructions that the map shows above the middle of such buttons, and of the labels and
    // prices that panels start on the left above them.
    readonly property real shift: !isOnMap && targetSize.width > 700 ? targetSize.width * 0.36 : 0
    readonly property real reachUp: frameHeight / 2 + (pointsUp ? 0 : length)
    readonly property real reachDown: frameHeight / 2 + (pointsUp ? length : 0)
    property real beat: 0

    NumberAnimation on beat { from: 0; to: 1; duration: 1100; loops: Animation.Infinite; running: root.visible }

    component Frame: Rectangle {
        property real growth

        anchors.centerIn: parent
        width: root.frameWidth + growth
        height: root.frameHeight + growth
        radius: (root.isOnMap ? root.frameHeight / 2 : Math.min(Theme.radius + 12, root.frameHeight / 2)) + growth / 2
        color: "transparent"
        border { width: 9; color: Theme.gold }
    }

    Frame {}
    Frame { growth: 70 * root.beat; opacity: 1 - root.beat }

    Item {
        rotation: root.pointsUp ? 180 : 0

        VuskImage {
            id: picture
            x: -width / 2 + (root.pointsUp ? -root.shift : root.shift)
            y: -root.frameHeight / 2 - height - 34 * Math.sin(Math.PI * root.beat)
            width: 128
            height: 150
            sprite: "tutorial/arrow"
        }
    }
}
