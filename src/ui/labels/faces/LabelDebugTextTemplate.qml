import QtQuick
import Vusk

GameText {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.bottom
    size: 24
    outline: Theme.paper
}
