import QtQuick
import Vusk

// The look of a building's or unit's row: its picture, its name, level and price, and the buy button.
// Its children stand under the price.
Slab {
    id: root

    required property var row
    property bool isLocked: false
    readonly property alias picture: picture
    readonly property alias inspect: inspect
    readonly property alias name: name
    readonly property alias stars: stars
    readonly property alias coins: coins
    readonly property alias tickets: tickets
    readonly property alias buy: buy
    property alias status: status.data
    property alias upgrade: upgrade.data

    width: parent.width
    height: parent.height
    lip: 8

    Rectangle {
        x: 20
        y: 20
        width: 250
        height: parent.height - 40
        radius: Theme.radiusSmall
        color: root.isLocked ? Theme.well : Theme.pale(root.row.serviceColor)

        Icon { id: picture; anchors.centerIn: parent; size: 224; opacity: root.isLocked ? 0.45 : 1 }
        Icon { visible: root.isLocked; x: 8; y: 8; sprite: "rewards/lock"; size: 76 }
        VuskButton {
            id: inspect
            objectName: "inspect"
            anchors.fill: parent

            Icon { x: 10; y: 10; name: "information"; size: 56; color: inspect.interactable ? root.row.serviceColor : Theme.disabled }
        }
    }

    GameText { id: name; x: 296; y: 26; width: buy.x - x - 16; size: 46; weight: Font.ExtraBold }

    Row {
        x: name.x
        y: 92
        spacing: 10

        GameText { text: root.row.displayLevel; size: 36; color: Theme.inkSoft }
        LevelStarsTemplate { id: stars; size: 44 }
    }

    Row {
        x: name.x
        y: 154
        spacing: 20
        scale: Math.min(1, name.width / Math.max(1, width))
        transformOrigin: Item.Left

        Chip { visible: root.row.isFree; term: "Shop/Free"; fill: Theme.good }
        CostDisplayTemplate { id: coins; visible: !root.row.isFree; currency: "Coins"; size: 46 }
        MoneyRewardDisplay {
            id: tickets
            width: ticketRow.width
            height: coins.height

            Row {
                id: ticketRow
                spacing: 20

                CostDisplayTemplate { currency: "T1"; size: 46 }
                CostDisplayTemplate { currency: "T2"; size: 46 }
                CostDisplayTemplate { currency: "T3"; size: 46 }
                CostDisplayTemplate { currency: "T4"; size: 46 }
            }
        }
    }

    Item { id: status; x: name.x; y: 232; width: (upgrade.visibleChildren.length ? buy.x : parent.width) - x - 16; height: 80 }

    Chip { visible: !buy.visible; anchors.centerIn: buy; term: "Shop/Maximum"; icon: "check" }
    PrimaryButton {
        id: buy
        objectName: "buy"
        x: parent.width - width - 20
        y: 20
        width: 270
        term: "Shop/Buy"

        Icon { visible: buy.interactable && !root.row.isBaseRequirementsMet; name: "alert-circle"; size: 48; color: Theme.paper }
    }

    Item { id: upgrade; x: buy.x; y: buy.y + buy.height + 8; width: buy.width; height: buy.height }
}
