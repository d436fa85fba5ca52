import QtQuick
import QtQuick.Layouts
import Vusk

// The entries stand in one centred row, which shrinks when they are too many.
MoneyRewardDisplay {
    id: root

    property int size: Theme.textLarge
    // A price shows what the player lacks in red.
    property bool isPrice: false
    property color textColor: Theme.ink

    component Entry: CostDisplayTemplate {
        size: root.size
        isPrice: root.isPrice
        textColor: root.textColor
    }

    Layout.fillWidth: true
    implicitWidth: row.width
    implicitHeight: Math.round(size * 1.45)
    avatarRewardDisplay: avatar
    playerTitleRewardDisplay: title
    bonusRewardDisplay: bonus
    goCoinsX5: fivefold
    colorCoinsX5: Theme.premium

    Row {
        id: row
        anchors.centerIn: parent
        spacing: root.size * 0.55
        scale: Math.min(1, root.width / Math.max(1, width))

        Entry { currency: "Coins" }
        Chip { id: fivefold; anchors.verticalCenter: parent.verticalCenter; text: "×5"; fill: Theme.premium }
        Entry { currency: "EMeralds" }
        Entry { currency: "T1" }
        Entry { currency: "T2" }
        Entry { currency: "T3" }
        Entry { currency: "T4" }
        Entry { currency: "CP" }

        IconWithAmountTemplate {
            id: avatar
            size: root.size
            color: root.textColor
            initialSprite: "rewards/shirt"
            popoutButton: enlarge
            popoutIconObject: popout
            popoutIcon: large

            VuskButton { id: enlarge; anchors.fill: parent; anchors.margins: -24 }
            Card {
                id: popout
                anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter }
                border { width: 4; color: Theme.line }

                Icon { id: large; size: 280 }
            }
        }

        IconWithAmountTemplate { id: title; size: root.size; color: root.textColor; initialSprite: "rewards/medal" }
        IconWithAmountTemplate { id: bonus; size: root.size; color: Theme.premium }
    }
}
