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
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Loca.text(notice.term)
            color: "white"
            font { family: "Inter"; pixelSize: 48; weight: Font.DemiBold }
        }
        LoadingDots { anchors.horizontalCenter: parent.horizontalCenter }
    }

    anchors.fill: parent
    goGeneral: general
    goHighscores: highscores

    // Nothing behind it may be touched.
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    Rectangle { anchors.fill: parent; color: "#1F2A44" }
    Notice { id: general; sprite: "brand/logo"; term: "Loading/General" }
    Notice { id: highscores; sprite: "rewards/trophy"; term: "Loading/Highscores" }
}
