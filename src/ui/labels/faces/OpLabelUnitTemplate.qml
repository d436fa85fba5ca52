import QtQuick
import Vusk

OpLabelUnit {
    width: 72
    height: 72
    unitIcon: icon

    VuskImage {
        id: icon
        anchors.fill: parent
        anchors.margins: 8
    }
}
