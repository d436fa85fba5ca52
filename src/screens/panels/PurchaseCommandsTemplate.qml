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
        width: 176
        height: 220
        visible: false

        TutorialKeepClear {}

        Glow { id: shine; anchors.centerIn: parent; width: 460; height: width; rays: 12; color: Theme.gold }
        Rectangle { id: highlight; anchors { fill: parent; margins: -12 } radius: Theme.radius + 12; color: Theme.gold }

        DockFace {
            button: inventory
            opacity: 1
            term: "Panels/Place"

            // A building comes as a white symbol, so it needs a dark plate.
            BuildingOrUnitIcon {
                id: purchase

                anchors.horizontalCenter: parent.horizontalCenter
                y: 16
                width: 140
                height: width

                Rectangle {
                    anchors.fill: parent
                    radius: width / 5
                    color: purchase.isBuilding ? Theme.inkSoft : Theme.pale(purchase.color)
                }

                Icon { anchors.centerIn: parent; size: 116; sprite: purchase.sprite }
            }
        }
    }

    ViewButton {
        id: shop

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: 248
        height: 224
        opens: ViewButton.Shop

        DockFace { button: shop; color: Theme.gold; sprite: "shop/bundle"; term: "MainView/Shop"; textSize: Theme.textBody }
        WidgetNewShopItemTemplate { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: -12; isMenuButton: true }
    }
}
