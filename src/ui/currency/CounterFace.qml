import QtQuick
import Vusk

// The look of a balance: a pill with the currency's picture over its left end.
Item {
    id: root

    readonly property alias picture: picture
    readonly property alias number: number

    anchors.fill: parent

    Slab {
        x: picture.width / 3
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: parent.height * 0.86
        radius: height / 2
        lip: 6
    }

    Icon { id: picture; size: root.height }

    GameText {
        id: number
        anchors { fill: parent; leftMargin: picture.width + 6; rightMargin: 26; bottomMargin: 6 }
        horizontalAlignment: Text.AlignRight
        text: "0"
    }
}
