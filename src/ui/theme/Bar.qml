import QtQuick
import QtQuick.Layouts
import Vusk

// A progress bar with an optional `label` on it.
FillBar {
    id: root

    property color color: Theme.good
    property color trackColor: Theme.line
    readonly property alias label: label

    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: label.markup ? 56 : 32

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.trackColor
    }

    Rectangle {
        visible: root.amount > 0
        width: height + (root.width - height) * Math.min(root.amount, 1)
        height: root.height
        radius: height / 2
        color: root.color

        Rectangle {
            x: root.height * 0.35
            y: root.height * 0.14
            width: parent.width - 2 * x
            height: root.height * 0.2
            radius: height / 2
            color: Qt.tint(root.color, "#50FFFFFF")
        }
    }

    GameText {
        id: label
        anchors.fill: parent
        size: Theme.textSmall
        weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
    }
}
