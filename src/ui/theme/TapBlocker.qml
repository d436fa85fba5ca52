import QtQuick
import Vusk

// Keeps presses and the wheel from whatever lies behind its parent.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
