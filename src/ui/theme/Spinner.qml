import QtQuick
import QtQuick.Layouts
import Vusk

// Turns while the player waits.
RadialFill {
    id: root

    Layout.alignment: Qt.AlignCenter
    implicitWidth: 112
    implicitHeight: 112
    amount: 0.3
    thickness: width / 7
    color: Theme.accent
    trackColor: Qt.alpha(color, 0.2)

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
