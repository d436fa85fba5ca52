import QtQuick
import Vusk

ButtonPrioCall {
    id: root
    implicitWidth: 168
    implicitHeight: 168 + Theme.lip

    Slab {
        anchors.fill: parent
        radius: width / 2
        pressed: root.pressed
        border { width: 8; color: Theme.danger }

        Icon { anchors.centerIn: parent; size: 116; sprite: "world/phone" }
    }
}
