import QtQuick
import QtQuick.Layouts
import Vusk

FleetUnitStateDisplay {
    id: root

    property int size: 76
    readonly property var look: {
        switch (unitState) {
        case "IdleAtBuilding": return { symbol: "home", color: Theme.good };
        case "Patrol":
        case "PatrolEndReached": return { symbol: "flag", color: Theme.accent };
        case "MoveToOp":
        case "MoveToTutorialOp": return { symbol: "arrow-right-bold", color: Theme.rescue };
        case "Work":
        case "WorkFinishedWait": return { symbol: "wrench", color: Theme.danger };
        case "MoveAwayFromOp":
        case "MoveAwayFromTutorialOp": return { symbol: "arrow-left-bold", color: Theme.inkSoft };
        default: return null;
        }
    }

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        visible: root.look !== null
        anchors.fill: parent
        radius: width / 2
        color: root.look?.color ?? Theme.paper
        border { width: 5; color: Theme.paper }

        Icon { anchors.centerIn: parent; size: root.size * 0.6; name: root.look?.symbol ?? ""; color: Theme.paper }
    }
}
