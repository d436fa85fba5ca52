import QtQuick
import QtQuick.Layouts
import Vusk

// A short text on a pill, after an optional `icon` or `sprite`. A class takes it as a VuskText.
VuskText {
    id: root

    property color fill: Theme.pale(Theme.accent)
    property string icon
    property string sprite
    property int size: Theme.textSmall

    Layout.alignment: Qt.AlignCenter
    color: Theme.inkOn(fill)
    implicitWidth: Math.ceil(face.x + face.implicitWidth + height * 0.4)
    implicitHeight: Math.round(size * 1.9)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.fill
    }

    Icon {
        id: picture
        x: root.height * 0.22
        anchors.verticalCenter: parent.verticalCenter
        size: root.height * (root.icon ? 0.66 : 0.8)
        sprite: root.icon ? "symbol/" + root.icon : root.sprite
        color: root.icon ? root.color : "white"
    }

    TextFace {
        id: face
        x: picture.sprite ? picture.x + picture.width + root.height * 0.14 : root.height * 0.4
        width: root.width - x - root.height * 0.38
        height: root.height
        source: root
        font.pixelSize: root.size
        horizontalAlignment: Text.AlignHCenter
    }
}
