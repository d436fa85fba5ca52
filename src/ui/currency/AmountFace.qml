import QtQuick
import Vusk

// The look of an IconWithAmount: its picture, then its number.
Item {
    id: root

    required property VuskText source
    property int size: Theme.textLarge
    readonly property alias picture: picture

    anchors.fill: parent
    implicitWidth: Math.ceil(number.x + number.implicitWidth)
    implicitHeight: Math.round(size * 1.45)

    Icon { id: picture; size: root.implicitHeight; anchors.verticalCenter: parent.verticalCenter }

    TextFace {
        id: number
        x: picture.visible ? picture.width + root.size * 0.2 : 0
        width: root.width - x
        height: root.height
        source: root.source
        font.pixelSize: root.size
    }
}
