import QtQuick
import Vusk

// Covers whatever size it is given.
WeatherBackground {
    weatherOverlayImage: sky
    implicitWidth: 1080
    implicitHeight: 800

    VuskImage {
        id: sky
        anchors.fill: parent
        fit: Picture.Cover
    }
}
