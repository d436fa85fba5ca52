import QtQuick
import QtQuick.Layouts
import Vusk

// The look of an article in a grid: its picture over its name and its price.
Slab {
    id: root

    required property var row
    property color accent: Theme.accent
    readonly property alias picture: picture
    readonly property alias name: name
    readonly property alias amount: amount
    readonly property alias button: purchase.button
    readonly property alias price: purchase.price

    width: parent.width
    height: parent.height
    lip: 8

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radiusSmall
            color: Theme.pale(root.accent)

            Icon { id: picture; anchors.centerIn: parent; size: parent.height * 0.88 }
        }
        TitleText { id: amount; visible: markup !== ""; size: Theme.textLarge }
        TitleText { id: name; size: amount.visible ? 28 : Theme.textBody; color: amount.visible ? Theme.inkSoft : Theme.ink }
        ArticleButton { id: purchase; row: root.row }
    }
}
