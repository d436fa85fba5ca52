import QtQuick
import Vusk

// A red dot that calls for attention, with an optional count. A class takes it as a VuskText.
VuskText {
    id: root

    property color fill: Theme.danger

    color: Theme.inkOn(fill)
    implicitHeight: markup ? 60 : 40
    implicitWidth: Math.max(implicitHeight, face.implicitWidth + 32)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.fill
        border.color: Theme.paper
        border.width: 6
    }

    TextFace {
        id: face
        anchors.centerIn: parent
        source: root
        font.pixelSize: 32
        font.weight: Font.ExtraBold
    }
}
