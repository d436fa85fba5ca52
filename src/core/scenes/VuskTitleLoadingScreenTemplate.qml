import QtQuick
import Vusk

VuskTitleLoadingScreen {
    id: screen

    property alias backdrop: picture.sprite
    property string tip

    anchors.fill: parent

    // Nothing behind it may be touched.
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    Picture { id: picture; anchors.fill: parent; fit: Picture.Cover }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 760
        height: 354
        sprite: "brand/logo"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 330
        color: "#1F2A44"

        LoadingDots { anchors.horizontalCenter: parent.horizontalCenter; y: 62 }
        Text {
            anchors { fill: parent; topMargin: 120; bottomMargin: 80; leftMargin: 80; rightMargin: 80 }
            text: Loca.text(screen.tip)
            color: "white"
            font { family: "Inter"; pixelSize: 42; weight: Font.DemiBold }
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            text: screen.textPlayerId
            textFormat: Text.PlainText
            color: "#A9B4CC"
            font { family: "Inter"; pixelSize: 30 }
        }
    }
}
