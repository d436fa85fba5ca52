import QtQuick
import QtQuick.Layouts
import Vusk

// A tab's button, with a `term` under an optional `symbol` or `sprite`.
TabButtonWithText {
    id: root

    property alias term: caption.term
    property string symbol
    property string sprite
    property color color: Theme.accent

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    bg: pill
    icon: symbol ? picture : null
    label: caption
    colorIconNormal: color
    colorIconSelected: Theme.paper
    colorTextSelected: Theme.paper
    colorTextNormal: Theme.inkSoft

    Rectangle {
        id: pill
        anchors.fill: parent
        anchors.margins: 10
        radius: Theme.radius - 10
    }

    Column {
        anchors.centerIn: parent
        scale: root.pressed ? 0.92 : 1

        Icon {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            visible: sprite !== ""
            size: caption.visible ? 60 : 84
            sprite: root.symbol ? "symbol/" + root.symbol : root.sprite
        }

        GameText {
            id: caption
            width: root.width - 2 * Theme.gapSmall
            visible: markup !== ""
            size: picture.sprite ? 30 : Theme.textBody
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
