import QtQuick
import QtQuick.Layouts
import Vusk

ManagerContentAreas {
    component BuildingColumn: AreaManagerBuilding {
        Layout.fillWidth: true
        implicitHeight: 300
        iconBuilding: picture
        textBuildingsInArea: count
        textFreeParkingInArea: lots
        goNoFreeParking: full

        Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.well }
        Icon { id: picture; y: 14; anchors.horizontalCenter: parent.horizontalCenter; size: 136 }
        TitleText { id: count; y: 152; width: parent.width; size: Theme.textBody }
        Chip {
            id: lots
            y: 216
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "parking"
            fill: full.visible ? Theme.pale(Theme.danger) : Theme.pale(Theme.good)

            Icon { id: full; x: parent.width - 22; y: -16; name: "alert-circle"; size: 40; color: Theme.danger }
        }
    }

    areaNavigation: switcher
    scrollRect: list
    textAreaName: name
    buttonJumpTo: jump
    buttonRenameArea: rename
    buttonInfo: info
    buttonPurchaseNewArea: newArea
    buildings: [first, second, third, fourth]
    textAreaSize: cells
    textSpawnSpeed: speed
    progressAreaSize: growth
    infoBubble: hint
    areaManagerBuildingCosts: costs

    AreaSwitcher { id: switcher }
    ScrollList {
        id: list
        anchors { fill: parent; topMargin: switcher.height; bottomMargin: newArea.height + 2 * Theme.gap }

        Card {
            RowLayout {
                spacing: Theme.gapSmall

                Icon { sprite: "world/area"; size: 120 }
                ColumnLayout {
                    spacing: 0

                    GameText { id: name; Layout.fillWidth: true; size: Theme.textLarge; weight: Font.ExtraBold }
                    CaptionText { id: cells; Layout.fillWidth: true; term: "Manager/AreaSize" }
                }
                RoundButton { id: rename; objectName: "renameArea"; icon: "pencil"; color: Theme.well; ButtonLock { interaction: "ManagerRenameArea" } }
                RoundButton { id: jump; objectName: "jumpToArea"; icon: "map-marker"; color: Theme.accent; ButtonLock { interaction: "ManagerJumpToArea" } }
            }
            Divider {}
            RowLayout {
                spacing: Theme.gap

                ColumnLayout {
                    spacing: 12

                    GameText { id: speed; Layout.fillWidth: true; term: "Manager/SpawnSpeed" }
                    Bar { id: growth }
                }
                RoundButton {
                    id: info
                    objectName: "areaInfo"
                    icon: "help"
                    color: Theme.well

                    Bubble {
                        id: hint
                        parent: info
                        x: info.width / 2
                        y: 20
                        visible: false
                        tipX: 975
                        cardWidth: 900

                        CaptionText { Layout.fillWidth: true; wraps: true; color: Theme.ink; term: "Manager/AreaInfo" }
                    }
                }
            }
        }
        Card {
            spacing: 20

            CaptionText { term: "Manager/BuildingsAndLots" }
            RowLayout {
                spacing: Theme.gapSmall

                BuildingColumn { id: first }
                BuildingColumn { id: second }
                BuildingColumn { id: third }
                BuildingColumn { id: fourth }
            }
            AreaManagerBuildingCosts {
                id: costs
                Layout.fillWidth: true
                implicitHeight: offer.implicitHeight
                buttonBuyNew: buy
                coinsCostDisplay: coins
                ticketsCostsDisplay: tickets

                RowLayout {
                    id: offer
                    width: parent.width

                    ColumnLayout {
                        visible: buy.visible
                        spacing: 0

                        CaptionText { Layout.fillWidth: true; term: "Manager/NextBuilding" }
                        CostDisplayTemplate { id: coins; Layout.alignment: Qt.AlignLeft; currency: "Coins" }
                        TicketsCostsDisplayTemplate { id: tickets; Layout.alignment: Qt.AlignLeft; size: Theme.textSmall }
                    }
                    PrimaryButton { id: buy; Layout.fillWidth: false; term: "OperationPanel/ToShop"; icon: "cart"; textSize: Theme.textBody; ButtonLock { interaction: "OpenShop" } }
                    CaptionText { visible: !buy.visible; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; term: "Manager/AreaFull" }
                }
            }
        }
    }
    ChunkyButton {
        id: newArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        term: "Shop/Buy a new area"
        icon: "plus"

        ButtonLock { parent: newArea; interaction: "ManagerBuyNewDepot" }
    }
}
