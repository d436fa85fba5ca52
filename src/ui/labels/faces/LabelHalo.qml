import QtQuick
import Vusk

// The ring of light around a selected label.
VuskImage {
    property int size: 220

    anchors.centerIn: parent
    width: size
    height: size
    visible: false
    sprite: "labels/halo"
}
