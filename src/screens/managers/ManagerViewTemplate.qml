import QtQuick
import QtQuick.Layouts
import Vusk

ManagerView {
    nodeName: "Manager"
    tabMenu: menu

    // These belong to the fleet's tab, but reach over the header.
    BuildingUpgradeCommandsTemplate { id: upgradePanel; z: 1; anchors.fill: parent; visible: false }
    OverlayProgressionUnitRequirementTemplate {
        id: bubble
        z: 1
        buttonTerm: ["Manager/BuyBuilding", "Manager/UpgradeBuilding", "Manager/SpeedUp"][bubbleActions.requirement]
        buttonIcon: ["cart", "arrow-up-bold", "fast-forward"][bubbleActions.requirement]
    }
    OverlayFleetManagerUnitRequirement { id: bubbleActions; overlayProgressionUnitRequirement: bubble }

    Page {
        id: page
        title: "MainView/Manager"

        UIButtonLock { button: page.backButton; interaction: "ManagerBack" }
        // The back key closes a unit type's page first.
        Binding { target: page.backButton; property: "isBackButton"; value: !unitType.visible }
        TabMenu {
            id: menu
            anchors.fill: parent
            tabPages: [fleet, operations, areas]
            tabButtons: [fleetTab, operationsTab, areasTab]

            TabBar {
                id: tabs
                x: Theme.gap
                y: 20
                width: parent.width - 2 * x
                height: 160

                TabPill { id: fleetTab; term: "Manager/Fleet"; sprite: "units/fire_engine"; ButtonLock { interaction: "ManagerChangeTabToUnits" } }
                TabPill { id: operationsTab; term: "Manager/Operations"; sprite: "world/siren"; ButtonLock { interaction: "ManagerChangeTabToOps" } }
                TabPill { id: areasTab; term: "Manager/Areas"; sprite: "world/area"; ButtonLock { interaction: "ManagerChangeTabToAreas" } }
            }
            Item {
                anchors { fill: parent; topMargin: tabs.y + tabs.height + Theme.gapSmall }

                ManagerContentFleet {
                    id: fleet
                    anchors.fill: parent
                    areaNavigation: fleetArea
                    scrollRect: fleetList
                    transformContentUnits: fleetGrid
                    managerContentUnitType: unitType
                    overlayProgressionUnitRequirement: bubble
                    overlayFleetManagerUnitRequirement: bubbleActions
                    buildingUpgradeCommands: upgradePanel
                    tileTemplate: FleetManagerUnitTemplate {}

                    AreaSwitcher { id: fleetArea }
                    ScrollList {
                        id: fleetList
                        anchors { fill: parent; topMargin: fleetArea.height }

                        FleetGrid { id: fleetGrid }
                    }
                    ManagerContentUnitTypeTemplate { id: unitType; anchors.fill: fleetList; visible: false }
                }
                ManagerContentOperationsTemplate { id: operations; anchors.fill: parent }
                ManagerContentAreasTemplate { id: areas; anchors.fill: parent }
            }
        }
    }
}
