import QtQuick
import Vusk

PatrolLabelFace {
    width: Theme.touch
    height: Theme.touch
    transformOrigin: Item.Bottom
    goSelected: halo
    clickHighlight: flash
    skewedShadow: shadow
    icon: flag

    LabelHalo { id: halo }
    VuskLabelShadow {
        id: shadow
        anchors.fill: flag
    }
    // The foot of the pole stands on the patrol's place.
    VuskImage {
        id: flag
        x: 44
        y: 42
        width: 100
        height: 100
    }
    LabelFlash { id: flash }
}
