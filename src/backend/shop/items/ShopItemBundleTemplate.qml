import QtQuick
import QtQuick.Layouts
import Vusk

ShopItemBundle {
    id: root

    readonly property bool isVIP: isVIPOneMonth || isVIPThreeOrSixMonths

    Layout.fillWidth: true
    implicitWidth: parent?.cellWidth ?? 0
    implicitHeight: 380
    textName: card.name
    textDescription: card.description
    image: card.picture
    buttonBuyNew: card.button
    textPrice: card.price
    widgetNewItem: card.badge

    BundleCard { id: card; row: root; accent: root.isVIP ? Theme.premium : Theme.gold }
    Chip { visible: root.isVIP; x: 34; y: 34; text: "VIP"; fill: root.isVIPOneMonth ? Theme.premium : Theme.gold }
}
