import QtQuick
import QtQuick.Layouts
import Vusk

// The body of a profile page that slides up under the portrait: a back button and the term `title`,
// over a column of its children.
Item {
    id: root

    property alias title: titleText.term
    readonly property alias titleText: titleText
    readonly property alias backButton: back
    default property alias content: column.data

    y: height * (1 - Theme.settle(parent.presence))
    width: parent.width
    height: parent.height

    TapBlocker {}
    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    RowLayout {
        id: heading
        x: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap

        BackButton { id: back; objectName: "pageBack"; icon: "chevron-down" }
        TitleText { id: titleText; horizontalAlignment: Text.AlignLeft }
    }
    ColumnLayout {
        id: column
        anchors { fill: parent; topMargin: heading.height + Theme.gapSmall }
        spacing: 0
    }
}
