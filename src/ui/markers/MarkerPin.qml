import QtQuick
import Vusk

// The look of a marker at the screen's edge: an upright `icon` on a disc that turns with its `beak`.
Item {
    readonly property alias beak: disc
    readonly property alias icon: picture
    property alias color: disc.color

    anchors.centerIn: parent
    width: 148
    height: 148

    VuskImage {
        id: disc
        anchors.fill: parent
        sprite: "labels/edge_marker"
    }
    VuskImage {
        id: picture
        anchors.centerIn: parent
        width: 72
        height: 72
    }
}
