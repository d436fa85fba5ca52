import QtQuick
import Vusk

RoamerLabelFace {
    width: 156
    height: 156
    clickHighlight: flash
    icon: truck
    goBgEnabled: glow
    goBgDisabled: gloom
    textIdleCountdown: countdown

    Glow {
        id: glow
        anchors.fill: parent
        anchors.margins: -50
        rays: 12
        color: "#FF7EB3"
    }
    Glow {
        id: gloom
        anchors.fill: parent
        anchors.margins: -16
        color: Qt.alpha(Theme.inkSoft, 0.5)
    }
    VuskImage {
        id: truck
        anchors.fill: parent
    }
    LabelTag {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 8
    }
    LabelFlash { id: flash }
}
