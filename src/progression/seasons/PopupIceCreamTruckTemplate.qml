import QtQuick
import QtQuick.Layouts
import Vusk

PopupIceCreamTruck {
    id: root

    isAnimatedPopup: true
    buttonClose: noThanks
    buttonShuffle: shuffle
    buttonWatchAd: watchAd
    shellGame: game
    seasonDataContainerParent: decoration
    goPFXBackground: pfx

    DialogCard {
        title: "IceCreamTruck/Title"
        sprite: root.truckSprite
        accent: "#EC6FA6"

        Item {
            id: decoration
            Layout.fillWidth: true
            implicitHeight: 150
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: game.implicitHeight

            Item {
                id: pfx
                anchors.fill: parent
                visible: false

                Glow { anchors.centerIn: parent; width: 1000; height: 1000; rays: 16; color: "#CFE8F5" }
                RewardSparklesRandomizerTemplate {}
            }
            WidgetShellGameTemplate { id: game; anchors.fill: parent }
        }
        PrimaryButton { id: shuffle; objectName: "shuffle"; term: "IceCreamTruck/Shuffle"; icon: "shuffle-variant"; color: "#EC6FA6" }
        PrimaryButton { id: watchAd; objectName: "watchAd"; term: "IceCreamTruck/GetAll"; sprite: "rewards/video"; color: Theme.premium }
        SecondaryButton { id: noThanks; objectName: "close"; term: "IceCreamTruck/NoThanks"; isBackButton: true }
    }
}
