import QtQuick
import QtQuick.Layouts
import Vusk

ShopItemBuilding {
    id: root

    Layout.fillWidth: true
    implicitHeight: 300
    textName: card.name
    image: card.picture
    buttonInspect: card.inspect
    levelStars: card.stars
    coinsCostDisplay: card.coins
    ticketsCostDisplay: card.tickets
    buttonBuyNew: card.buy
    buttonUpgrade: hint
    buttonUpgradeCannotAfford: cover

    GearCard {
        id: card
        row: root

        // These open nothing, so they only say where upgrades are made.
        status: [
            VuskButton {
                id: hint
                width: parent.width
                height: 44

                CaptionText {
                    anchors.fill: parent
                    term: root.isUpgradeInProgress ? "Shop/Upgrading"
                        : root.isOnlyInOtherAreas ? "Shop/UpgradeInOtherArea" : "Shop/UpgradeOnMap"
                }
            },
            VuskButton { id: cover; anchors.fill: hint }
        ]
    }
}
