import QtQuick
import QtQuick.Layouts
import Vusk

// Its children are what shows in place of the price while the upgrade runs.
PopupUpgradeCosts {
    id: root

    readonly property alias duration: duration
    default property alias whileRunning: running.data

    Layout.fillWidth: true
    implicitHeight: price.visible ? price.height : running.implicitHeight
    coinCostDisplay: coins
    ticketsCosts: tickets
    containerUpgradeCosts: price
    containerFinishBuild: running

    Rectangle {
        id: price

        width: root.width
        height: 124
        radius: Theme.radius
        color: Theme.well

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            CostDisplayTemplate { id: coins; currency: "Coins" }
            MoneyRewardDisplayTemplate { id: tickets; isPrice: true; implicitWidth: 1 }
            GameText { id: duration; color: Theme.inkSoft }
        }
    }

    ColumnLayout { id: running; width: root.width; spacing: Theme.gap; visible: false }
}
