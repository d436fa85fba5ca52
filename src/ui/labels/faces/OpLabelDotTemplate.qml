import QtQuick
import Vusk

OpLabelDot {
    implicitWidth: 38
    implicitHeight: 38
    sprite: "labels/dot"
}
