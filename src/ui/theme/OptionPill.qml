import QtQuick
import QtQuick.Layouts
import Vusk

// One option of an OptionButtons, which takes its `button` and its `selection`.
Item {
    id: root

    property string term
    property alias color: selection.color
    readonly property alias button: button
    readonly property alias selection: selection

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Rectangle {
        id: selection
        anchors.fill: parent
        anchors.margins: 10
        radius: Theme.radius - 10
        color: Theme.accent
    }

    GameText {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        term: root.term
        color: selection.visible ? Theme.inkOn(root.color) : Theme.inkSoft
        scale: button.pressed ? 0.92 : 1
        horizontalAlignment: Text.AlignHCenter
    }

    VuskButton {
        id: button
        anchors.fill: parent
    }
}
