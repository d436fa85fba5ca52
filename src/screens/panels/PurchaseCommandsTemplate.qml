import QtQuick
import Vusk

PurchaseCommands {
    isAnimatedFadeIn: true
    isAnimatedFadeOut: true

    // Placeholder: the inventory button belongs above the dock, around (130, height - 420).

    ViewButton {
        id: shop
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 248
        height: 224
        opens: ViewButton.Shop

        DockFace { button: shop; color: Theme.gold; sprite: "shop/bundle"; term: "MainView/Shop"; textSize: Theme.textBody }
    }
}
