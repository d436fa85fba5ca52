import QtQuick
import Vusk

BuildingSelectionUnit {
    id: root

    textLevel: level
    imageIcon: unit.picture
    imageFrame: unit
    goUnit: unit
    goFreeParking: free
    goLocked: locked
    goBuildDuration: wait
    imageBuildTime: wait
    textUpgradeDuration: wait.label
    goUnitIsAway: away
    goAwayGeneric: onDuty
    goAwayPatrol: onPatrol
    goPressed: shade
    snapTargetUpgradeSlot: upgradeTarget
    snapTargetUnitNotAssigned: idleTarget
    snapTargetBuildUnit: buildTarget

    GearFrame { id: unit; anchors.fill: parent; picture.opacity: away.visible || wait.visible ? 0.45 : 1 }

    Rectangle {
        id: free

        anchors.fill: parent
        radius: height / 5
        color: Theme.pale(Theme.good)
        border { width: 6; color: Theme.good }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 18; name: "plus-circle"; size: 88; color: Theme.good }
        CaptionText { anchors.horizontalCenter: parent.horizontalCenter; y: 108; visible: !wait.visible; term: "Panels/AddUnit"; color: Theme.shade(Theme.good) }
    }

    Rectangle {
        id: locked

        anchors.fill: parent
        radius: height / 5
        color: Theme.well

        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: wait.visible ? -24 : 0; name: "lock"; size: 72; color: Theme.disabled }
    }

    Badge { id: level; x: -8; y: -10; fill: unit.color }

    Rectangle {
        id: away

        anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
        width: 76
        height: width
        radius: width / 2
        color: Theme.ink
        visible: false

        Icon { id: onDuty; anchors.centerIn: parent; name: "navigation"; size: 48; color: Theme.paper }
        Icon { id: onPatrol; anchors.centerIn: parent; name: "flag"; size: 48; color: Theme.paper }
    }

    TimeBar { id: wait; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 } implicitHeight: 52; label.size: 28 }
    Rectangle { id: shade; anchors.fill: parent; radius: height / 5; color: Qt.alpha(Theme.ink, 0.12) }

    Item { id: upgradeTarget; anchors.fill: parent; visible: false }
    Item { id: idleTarget; anchors.fill: parent; visible: false }
    Item { id: buildTarget; anchors.fill: parent; visible: false }
}
