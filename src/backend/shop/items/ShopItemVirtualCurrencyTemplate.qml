import QtQuick
import Vusk

ShopItemVirtualCurrency {
    id: root

    implicitWidth: parent?.cellWidth ?? 0
    implicitHeight: 540
    textName: tile.name
    textAmount: tile.amount
    image: tile.picture
    buttonBuyNew: tile.button
    textPrice: tile.price
    switchButtonSprites: look

    SwitchButtonSprites { id: look }
    ArticleTile {
        id: tile
        row: root
        accent: look.isColorA ? Theme.good : Theme.gold
        button.color: look.isColorA ? Theme.good : Theme.paper
    }
    Chip {
        visible: root.isBestDeal || root.isMostPopular
        anchors.horizontalCenter: parent.horizontalCenter
        y: -16
        size: 28
        term: root.isBestDeal ? "Shop/BestDeal" : "Shop/MostPopular"
        fill: root.isBestDeal ? Theme.danger : Theme.premium
    }
}
