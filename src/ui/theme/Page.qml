import QtQuick
import QtQuick.Layouts
import Vusk

// The body of a view or sub-view: a header in `accent` with a back button, the term `title` and
// the `trailing` items, over the area that holds its children. It slides in from the right.
Item {
    id: root

    // A view goes back by itself; a sub-view takes `backButton` as its `buttonBack`.
    property Item screen: parent
    property bool goesBack: screen instanceof VuskView
    property alias title: titleText.term
    property color accent: Theme.accent
    property alias color: backdrop.color
    property alias trailing: trailing.data
    readonly property alias titleText: titleText
    readonly property alias backButton: backButton
    default property alias content: body.data

    readonly property real presence: screen?.presence ?? 1

    x: width * (1 - Theme.settle(presence))
    width: parent.width
    height: parent.height

    TapBlocker {}

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.backdrop
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: header.height
    }

    Slab {
        id: header
        width: parent.width
        height: 204
        radius: 0
        color: root.accent

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            BackButton {
                id: backButton
                onClicked: if (root.goesBack) root.screen.goBack()
            }

            TitleText {
                id: titleText
                color: Theme.inkOn(root.accent)
                horizontalAlignment: Text.AlignLeft
            }

            RowLayout {
                id: trailing
                Layout.fillWidth: false
                spacing: Theme.gapSmall
            }
        }
    }
}
