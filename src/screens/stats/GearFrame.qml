import QtQuick
import QtQuick.Layouts
import Vusk

// The picture of a building or a unit on a pale plate, rimmed in the `color` that its class sets.
Item {
    id: root

    property color color: Theme.line
    property int size: 200
    readonly property alias picture: picture

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: height / 5
        color: Theme.pale(root.color)
        border { width: 6; color: root.color }
    }

    Icon { id: picture; anchors.centerIn: parent; size: root.height * 0.8 }
}
