import QtQuick.Layouts
import Vusk

// A round button with only an `icon` or a `sprite`.
ChunkyButton {
    property int size: Theme.touch

    Layout.fillWidth: false
    implicitWidth: size
    implicitHeight: size + Theme.lip
    radius: size / 2
    padding: 0
    iconSize: size * (icon ? 0.58 : 0.7)
    color: Theme.paper
}
