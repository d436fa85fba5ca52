import QtQuick
import Vusk

UnitLabelFace {
    width: Theme.touch
    height: Theme.touch
    goSelected: halo
    clickHighlight: flash
    skewedShadow: shadow
    imageIcon: icon
    rectAnimationScale: vehicle

    Item {
        id: vehicle
        anchors.fill: parent

        LabelHalo { id: halo }
        VuskLabelShadow {
            id: shadow
            x: icon.x
            y: icon.y - 6
            width: icon.width
            height: icon.height
        }
        VuskImage {
            id: icon
            x: 8
            y: -8
            width: 116
            height: 116
        }
    }
    LabelFlash { id: flash }
}
