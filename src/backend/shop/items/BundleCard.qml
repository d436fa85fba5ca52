import QtQuick
import QtQuick.Layouts
import Vusk

// The look of a bundle's row: its picture on a patch of `accent`, beside its name, contents and price.
Slab {
    id: root

    required property var row
    property color accent: Theme.accent
    readonly property alias picture: picture
    readonly property alias name: name
    readonly property alias description: description
    readonly property alias button: purchase.button
    readonly property alias price: purchase.price
    readonly property alias badge: badge

    width: parent.width
    height: parent.height
    lip: 8

    Rectangle {
        x: 20
        y: 20
        width: 340
        height: parent.height - 40
        radius: Theme.radiusSmall
        color: Theme.pale(root.accent)

        Glow { anchors.fill: parent; rays: 12; color: root.accent; opacity: 0.6 }
        Icon { id: picture; anchors.centerIn: parent; size: 280 }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 20; topMargin: 26; leftMargin: 390 }
        spacing: 4

        GameText { id: name; Layout.fillWidth: true; size: Theme.textLarge; weight: Font.ExtraBold }
        CaptionText { id: description; Layout.fillWidth: true; Layout.fillHeight: true; wraps: true; verticalAlignment: Text.AlignTop }
        ArticleButton { id: purchase; row: root.row }
    }

    WidgetNewShopItemTemplate { id: badge; x: 326; y: 6; shopItemCategory: "Bundles" }
}
