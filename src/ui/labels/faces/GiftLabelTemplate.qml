import QtQuick
import Vusk

GiftLabelFace {
    width: 150
    height: 180
    transformOrigin: Item.Bottom
    clickHighlight: flash
    skewedShadow: shadow
    content: gift

    Item {
        id: gift
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 180
        height: 180
        transformOrigin: Item.Bottom

        VuskLabelShadow {
            id: shadow
            anchors.fill: parent
            sprite: "world/gift"
        }
        VuskImage {
            anchors.fill: parent
            sprite: "world/gift"
        }
    }
    LabelFlash { id: flash }
}
