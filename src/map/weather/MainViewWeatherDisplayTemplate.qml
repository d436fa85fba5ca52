import QtQuick
import Vusk

// The class fades the badge inside, so that whoever embeds this may fade the whole.
MainViewWeatherDisplay {
    weatherCanvasGroup: badge
    weatherBackgroundImage: sky
    weatherImage: icon
    areaText: area
    temperatureText: temperature
    implicitWidth: 320
    implicitHeight: 128

    Item {
        id: badge

        readonly property color ink: sky.sprite === "weather/background_bad" ? Theme.paper : Theme.ink

        anchors.fill: parent

        VuskImage {
            id: sky
            anchors.fill: parent
            fit: Picture.Stretch
            sprite: "weather/background_unknown"
        }

        Icon {
            id: icon
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            size: 92
            sprite: "weather/general"
        }

        Column {
            anchors.left: icon.right
            anchors.right: parent.right
            anchors.leftMargin: Theme.gapSmall / 2
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter

            GameText {
                id: temperature
                width: parent.width
                height: text ? implicitHeight : 0
                size: Theme.textLarge
                color: badge.ink
            }

            GameText {
                id: area
                width: parent.width
                size: Theme.textSmall
                color: badge.ink
            }
        }
    }
}
