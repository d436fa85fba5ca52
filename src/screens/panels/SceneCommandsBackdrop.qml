import QtQuick
import Vusk

// The darkened map behind the cards of an overlay panel. A tap on it closes the panel.
VuskButton {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.ink, 0.25)
    }
}
