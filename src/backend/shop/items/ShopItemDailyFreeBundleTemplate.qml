import QtQuick
import QtQuick.Layouts
import Vusk

ShopItemDailyFreeBundle {
    id: root

    Layout.fillWidth: true
    implicitWidth: parent?.cellWidth ?? 0
    implicitHeight: 380
    sprite: "world/gift_box"
    textName: card.name
    textDescription: card.description
    image: card.picture
    buttonBuyNew: card.button
    widgetNewItem: card.badge

    BundleCard {
        id: card
        row: root
        accent: Theme.good
        button.sprite: "rewards/video"
        button.term: root.isAdLoading ? "Shop/VideoLoading" : "Shop/WatchVideo"
    }
}
