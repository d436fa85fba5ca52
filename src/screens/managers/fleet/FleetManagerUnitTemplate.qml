import QtQuick
import QtQuick.Layouts
import Vusk

FleetManagerUnit {
    id: root

    width: parent?.cell ?? 0
    height: 300
    icon: face.picture
    imageFrame: face.frame
    anchorRequirements: face.picture

    FleetTileFace {
        id: face
        tile: root

        Icon { visible: root.isLocked; anchors { right: parent.right; bottom: parent.bottom; margins: 14 } sprite: "rewards/lock"; size: 68 }
    }
}
