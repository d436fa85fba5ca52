import QtQuick
import QtQuick.Layouts
import Vusk

FleetManagerUnitDetail {
    id: root

    width: parent?.cell ?? 0
    height: 250
    icon: face.picture
    imageFrame: face.frame
    anchorRequirements: face.picture
    fleetUnitStateDisplay: activity
    buildDuration: duration

    FleetTileFace {
        id: face
        tile: root

        Icon { visible: root.isParkingLot; anchors.centerIn: parent; name: "parking"; size: 120; color: wait.visible ? Theme.disabled : Theme.accent }
        FleetUnitStateDisplayTemplate { id: activity; anchors { right: parent.right; top: parent.top; margins: 12 } }
        FleetManagerUnitBuildDuration {
            id: duration
            anchors { fill: parent; margins: 16 }
            goBuildDuration: wait
            imageBuildTime: wait
            textUpgradeDuration: wait.label

            Bar { id: wait; visible: false; anchors.bottom: parent.bottom; width: parent.width; color: Theme.gold }
        }
    }
}
