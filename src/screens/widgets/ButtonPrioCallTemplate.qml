import QtQuick
import Vusk

ButtonPrioCall {
    id: root

    implicitWidth: 180
    implicitHeight: 180
    progressButtonPrioCall: ring

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.pressed ? Theme.well : Theme.paper

        RadialFill { id: ring; anchors { fill: parent; margins: 6 } thickness: 16; color: Theme.premium; trackColor: Theme.line }
        Icon { anchors.centerIn: parent; sprite: "world/phone"; size: root.width * 0.58 }
    }
}
