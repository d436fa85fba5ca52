import QtQuick
import Vusk

// The big box of a gift day: its lid flies off and the rewards rise out of it.
LoginGiftboxAnimation {
    id: root

    rewardIcons: [first, second, third]
    boxTop: top
    goRewardIcons: icons

    Rectangle { anchors.fill: parent; color: Theme.dim }

    Item {
        id: box
        anchors.centerIn: parent
        width: 560
        height: 560

        Glow { anchors.centerIn: parent; width: 900; height: 900; color: Theme.gold }
        VuskImage { anchors.fill: parent; sprite: root.boxBottomSprite }
        Column {
            id: icons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 40 }
            spacing: Theme.gapSmall

            IconWithAmountTemplate { id: first; size: Theme.textTitle; anchors.horizontalCenter: parent.horizontalCenter }
            IconWithAmountTemplate { id: second; size: Theme.textTitle; anchors.horizontalCenter: parent.horizontalCenter }
            IconWithAmountTemplate { id: third; size: Theme.textTitle; anchors.horizontalCenter: parent.horizontalCenter }
        }
        Item {
            id: top
            width: parent.width
            height: parent.height

            VuskImage { anchors.fill: parent; sprite: root.boxTopSprite }
        }
    }
}
