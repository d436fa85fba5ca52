import QtQuick
import Vusk

// The flash over a label that was tapped.
Glow {
    anchors.centerIn: parent
    width: parent.width * 1.3
    height: width
    visible: false
    color: Theme.paper
}
