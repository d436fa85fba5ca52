import QtQuick
import Vusk

PlayAreaCommands {
    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    buttonHome: home
    highscoreBadge: badge

    component DockButton: ViewButton {
        id: button

        property alias sprite: face.sprite
        property alias term: face.term

        width: 176
        height: 184

        DockFace { id: face; button: button }
    }

    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        spacing: 18

        VuskButton {
            id: home
            width: 176
            height: 184

            DockFace { button: home; sprite: "buildings/firestation"; term: "MainView/Home" }
        }
        DockButton { opens: ViewButton.Manager; sprite: "world/siren"; term: "MainView/Manager" }
        DockButton {
            opens: ViewButton.Mastery
            sprite: "rewards/medal"
            term: "MainView/Mastery"

            WidgetNewMasteryChallengesTemplate { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: -12; isMenuButton: true }
        }

        DockButton {
            opens: ViewButton.Highscores
            sprite: "rewards/trophy"
            term: "MainView/League"

            HighscoreBadgeTemplate { id: badge; anchors { right: parent.right; top: parent.top; margins: -12 } }
        }
    }
}
