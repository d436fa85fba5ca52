import QtQuick
import Vusk

// What the player is to do next, on a dark pill above the buttons at the bottom of the map.
GameText {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 304 }
    width: 560
    wraps: true
    color: Theme.paper
    size: 38
    horizontalAlignment: Text.AlignHCenter

    Rectangle {
        anchors { fill: parent; margins: -22; leftMargin: -Theme.gap; rightMargin: -Theme.gap }
        z: -1
        radius: Theme.radius
        color: Qt.alpha(Theme.ink, 0.9)
    }
}
