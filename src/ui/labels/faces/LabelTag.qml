import QtQuick
import Vusk

// A few characters on a pill with a white rim, which reads on every map.
VuskText {
    id: root

    property color fill: Theme.ink

    width: Math.ceil(face.implicitWidth) + 34
    height: 52
    color: Theme.inkOn(fill)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.fill
        border.color: Theme.paper
        border.width: 4
    }
    TextFace {
        id: face
        anchors.centerIn: parent
        source: root
        font.pixelSize: 31
        font.weight: Font.ExtraBold
    }
}
