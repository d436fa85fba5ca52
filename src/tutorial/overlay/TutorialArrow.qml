import QtQuick
import Vusk

// A bobbing arrow and a pulsing frame around a target whose middle is this item's place.
Item {
    id: root

    // Empty for an object on the map, which gets a ring.
    property size targetSize
    // The name of the side of the target on which the arrow stands, and where its tip touches the
    // frame, from the middle of the target.
    property string side: "Above"
    property point tip
    readonly property bool isOnMap: targetSize.width <= 0
    readonly property real frameWidth: isOnMap ? 210 : targetSize.width + 24
    readonly property real frameHeight: isOnMap ? 210 : targetSize.height + 24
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

    // The picture points down at its tip; turned, it points across from the other sides.
    Item {
        x: root.tip.x
        y: root.tip.y
        rotation: ({ Above: 0, Below: 180, Left: -90, Right: 90 })[root.side] ?? 0

        VuskImage {
            objectName: "tutorialArrow"
            x: -width / 2
            y: -height - 34 * Math.sin(Math.PI * root.beat)
            width: 128
            height: 150
            sprite: "tutorial/arrow"
        }
    }
}
