import QtQuick
import Vusk

VuskTitleLoadingScreen {
    id: screen

    property alias backdrop: picture.sprite
    property string tip

    anchors.fill: parent

    TapBlocker {}
    Picture { id: picture; y: -42; width: parent.width; height: parent.height; fit: Picture.Cover }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        width: 760
        height: 354
        sprite: "brand/logo"
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 330
        color: Theme.ink

        LoadingDots { anchors.horizontalCenter: parent.horizontalCenter; y: 62 }
        Text {
            anchors { fill: parent; topMargin: 120; bottomMargin: 80; leftMargin: 80; rightMargin: 80 }
            text: Loca.text(screen.tip)
            color: Theme.paper
            font { family: Theme.font; pixelSize: Theme.textBody; weight: Font.DemiBold }
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            text: screen.textPlayerId
            textFormat: Text.PlainText
            color: Theme.disabled
            font { family: Theme.font; pixelSize: Theme.textSmall }
        }
    }
}
