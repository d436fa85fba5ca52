import QtQuick
import Vusk

// Names the source of the map's data. It runs up the left edge, where no bar or panel covers it.
Rectangle {
    x: 0
    y: parent ? parent.height * 0.42 : 0
    z: 1
    width: credit.implicitWidth + 28
    height: credit.implicitHeight + 4
    transformOrigin: Item.TopLeft
    rotation: -90
    radius: 8
    color: "#A6FFFFFF"

    Text {
        id: credit
        anchors.centerIn: parent
        text: Loca.text("Settings/MapCommunity")
        textFormat: Text.PlainText
        color: "#3A4356"
        font.family: Theme.font
        font.pixelSize: 21
    }
}
