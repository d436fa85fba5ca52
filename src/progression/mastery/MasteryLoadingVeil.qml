import QtQuick
import QtQuick.Layouts
import Vusk

// Covers a page while the backend answers.
Rectangle {
    anchors.fill: parent
    color: Qt.alpha(Theme.backdrop, 0.6)

    TapBlocker {}
    Spinner { anchors.centerIn: parent; color: Theme.premium }
}
