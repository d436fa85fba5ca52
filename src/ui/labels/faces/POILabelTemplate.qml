import QtQuick
import Vusk

POILabelFace {
    width: Theme.touch
    height: Theme.touch
    clickHighlight: flash
    skewedShadow: shadow
    imagePOI: picture

    VuskLabelShadow {
        id: shadow
        anchors.fill: picture
    }
    // Smaller than all that the player acts on.
    VuskImage {
        id: picture
        anchors.centerIn: parent
        width: 80
        height: 80
    }
    LabelFlash { id: flash }
}
