import QtQuick
import Vusk

OperationLabelUnitSegment {
    id: root

    implicitWidth: 48
    implicitHeight: 20

    Rectangle {
        anchors.centerIn: parent
        width: root.width
        height: root.isChecked ? root.height * 0.4 : root.height
        radius: height / 2
        color: root.color
    }
}
