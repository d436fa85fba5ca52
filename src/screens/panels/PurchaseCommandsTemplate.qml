import QtQuick
import Vusk

PurchaseCommands {
    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    buttonPlacePurchase: inventory
    buildingOrUnitIcon: purchase
    goInventoryHighlight: highlight
    goShine: shine
    buttonShop: shop

    VuskButton {
        id: inventory

        objectName: "inventory"
        x: Theme.gap
        y: parent.height - 420 - height / 2
        width: 200
        height: 232
        visible: false

        Glow { id: shine; anchors.centerIn: parent; width: 460; height: width; rays: 12; color: Theme.gold }
        Rectangle { id: highlight; anchors { fill: parent; margins: -12 } radius: Theme.radius + 12; color: Theme.gold }

        DockFace {
            button: inventory
            opacity: 1
            term: "Panels/Place"

            BuildingOrUnitIconTemplate { id: purchase; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 150 }
        }
    }

    ViewButton {
        id: shop

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 248
        height: 224
        opens: ViewButton.Shop

        DockFace { button: shop; color: Theme.gold; sprite: "shop/bundle"; term: "MainView/Shop"; textSize: Theme.textBody }
    }
}
