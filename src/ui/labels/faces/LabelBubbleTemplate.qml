import QtQuick
import Vusk

// The name of a place, in a bubble above its picture.
VuskText {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.top
    width: face.width + 2 * Theme.gap
    height: 72
    color: Theme.paper

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        width: 26
        height: 26
        rotation: 45
        radius: 4
        color: Theme.paper
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.ink
        border.color: Theme.paper
        border.width: 4
    }
    TextFace {
        id: face
        anchors.centerIn: parent
        width: Math.min(measure.advanceWidth + 4, 640)
        source: root
        font.pixelSize: Theme.textSmall
    }
    TextMetrics {
        id: measure
        font: face.font
        text: root.text
    }
}
