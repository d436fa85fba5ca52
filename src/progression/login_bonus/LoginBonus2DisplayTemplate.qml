import QtQuick
import Vusk

// One day of the calendar. Past days fade, today stands out, a gift day shows its box.
LoginBonus2Display {
    id: root

    readonly property bool isPast: kind === 0
    readonly property bool isToday: kind === 1

    // Small enough that the largest amount of a day keeps clear of today's thick frame.
    component Reward: IconWithAmountTemplate {
        size: 28
        anchors.horizontalCenter: parent.horizontalCenter
    }

    button: tap
    textDay: day
    goRewardIcons: icons
    rewardIcons: [first, second, third]
    goGiftbox: box
    implicitWidth: 160
    implicitHeight: 236

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: root.isToday ? Theme.pale(Theme.gold) : root.isPast ? Theme.well : Theme.paper
        border.width: root.isToday ? 8 : 3
        border.color: root.isToday ? Theme.gold : root.isGiftDay ? Theme.premium : Theme.line
        opacity: root.isPast ? 0.5 : 1
    }

    GameText {
        id: day
        anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        size: Theme.textSmall
        weight: Font.ExtraBold
        color: root.isToday ? Theme.ink : Theme.inkSoft
        term: "LoginBonus/Day"
    }

    Column {
        id: icons
        anchors { top: parent.top; topMargin: 64; horizontalCenter: parent.horizontalCenter }
        spacing: 2
        opacity: root.isPast ? 0.5 : 1

        Reward { id: first }
        Reward { id: second }
        Reward { id: third }
    }

    Item {
        id: box
        anchors { top: parent.top; topMargin: 56; horizontalCenter: parent.horizontalCenter }
        width: 136
        height: 136

        VuskImage { anchors.fill: parent; sprite: root.isFirstGiftDay ? "rewards/gift_day5_bottom" : "rewards/gift_day10_bottom" }
        VuskImage { anchors.fill: parent; sprite: root.isFirstGiftDay ? "rewards/gift_day5_top" : "rewards/gift_day10_top" }
    }

    Icon {
        visible: root.isPast
        anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
        size: 56
        name: "check-circle"
        color: Theme.good
    }

    VuskButton { id: tap; anchors.fill: parent }
}
