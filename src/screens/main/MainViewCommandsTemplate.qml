import QtQuick
import Vusk

// Every panel covers the screen and puts its own content on the bottom edge.
MainViewCommands {
    anchors.fill: parent
    playAreaCommands: playArea
    purchaseCommands: purchase
    placeAreasCommands: placeAreas
    verifyPlacementCommands: verifyPlacement
    patrolCommands: patrol
    unitCommands: unit
    buildingCommands: building
    buildingUpgradeCommands: buildingUpgrade

    PlayAreaCommandsTemplate { id: playArea; anchors.fill: parent; visible: false }
    PurchaseCommandsTemplate { id: purchase; anchors.fill: parent; visible: false }
    PlaceAreasCommandsTemplate { id: placeAreas; anchors.fill: parent; visible: false }
    VerifyPlacementCommandsTemplate { id: verifyPlacement; anchors.fill: parent; visible: false }
    PatrolCommandsTemplate { id: patrol; anchors.fill: parent; visible: false }
    UnitCommandsTemplate { id: unit; anchors.fill: parent; visible: false }
    BuildingCommandsTemplate { id: building; anchors.fill: parent; visible: false }
    BuildingUpgradeCommandsTemplate { id: buildingUpgrade; anchors.fill: parent; visible: false }
}
