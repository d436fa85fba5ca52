import QtQuick
import Vusk

ShopItemAvatar {
    id: root

    implicitWidth: parent?.cellWidth ?? 500
    implicitHeight: 580
    textName: tile.name
    image: tile.picture
    buttonBuyNew: tile.button
    textPrice: tile.price
    widgetNewItem: badge

    ArticleTile { id: tile; row: root; button.color: Theme.paper }
    WidgetNewShopItemTemplate { id: badge; anchors.right: parent.right; shopItemCategory: "Avatar" }
}
