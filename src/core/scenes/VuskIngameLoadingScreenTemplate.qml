import QtQuick
import Vusk

VuskIngameLoadingScreen {
    component Notice: Column {
        id: notice

        property string sprite
        property string term

        anchors.centerIn: parent
        spacing: 60

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 620; height: 290; sprite: notice.sprite }
        GameText {
            anchors.horizontalCenter: parent.horizontalCenter
            term: notice.term
            color: Theme.paper
            size: Theme.textLarge
        }
        LoadingDots { anchors.horizontalCenter: parent.horizontalCenter }
    }

    anchors.fill: parent
    goGeneral: general
    goHighscores: highscores

    TapBlocker {}
    Rectangle { anchors.fill: parent; color: Theme.ink }
    Notice { id: general; sprite: "brand/logo"; term: "Loading/General" }
    Notice { id: highscores; sprite: "rewards/trophy"; term: "Loading/Highscores" }
}
