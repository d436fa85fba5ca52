import QtQuick
import QtQuick.Layouts
import Vusk

ShopItemUnit {
    id: root

    Layout.fillWidth: true
    implicitHeight: 340
    textName: card.name
    image: card.picture
    buttonInspect: card.inspect
    levelStars: card.stars
    coinsCostDisplay: card.coins
    ticketsCostDisplay: card.tickets
    buttonBuyNew: card.buy
    buttonUpgrade: upgrade
    buttonUpgradeCannotAfford: upgradeLater
    widgetNewItem: badge
    textRequiresBuilding: needsBuilding
    textRequiresLevel: needsLevel

    component Status: CaptionText {
        anchors { fill: parent; leftMargin: 72 }
        wraps: true
        size: 32
    }

    component UpgradeButton: ChunkyButton {
        anchors.fill: parent
        textSize: Theme.textBody
        iconSize: 48
        padding: Theme.gap
    }

    GearCard {
        id: card
        row: root
        isLocked: !root.isAvailable
        tickets.visible: root.hasBuilding

        status: [
            Icon {
                y: 10
                size: 60
                sprite: root.isAvailable ? "symbol/parking" : root.buildingSprite
                color: !root.isAvailable ? "white" : root.hasFreeParking ? Theme.good : Theme.danger
            },
            Status { id: needsBuilding; visible: !root.hasBuilding; term: "Shop/RequiresBuilding" },
            Status { id: needsLevel; visible: root.hasBuilding && !root.isAvailable; term: "Shop/RequiresLevel" },
            Status { visible: root.isAvailable; term: root.hasFreeParking ? "Shop/FreeParking" : "Shop/ParkingRequired" }
        ]
        upgrade: [
            UpgradeButton { id: upgrade; objectName: "upgrade"; term: "Shop/Upgrade" },
            UpgradeButton { id: upgradeLater; term: "Shop/Upgrade"; icon: root.isUpgradeInProgress ? "timer-sand" : ""; color: Theme.paper }
        ]
    }

    WidgetNewShopItemTemplate { id: badge; x: 236; y: 6; shopItemCategory: "Units" }
}
