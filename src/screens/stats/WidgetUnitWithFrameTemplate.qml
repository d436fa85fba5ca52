import QtQuick
import Vusk

WidgetUnitWithFrame {
    property alias size: frame.size

    implicitWidth: size
    implicitHeight: size
    image: frame.picture
    colorElements: [frame]

    GearFrame { id: frame }
}
