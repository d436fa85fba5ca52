import QtQuick
import Vusk

// A square portrait with round corners, at any size.
AvatarDisplay {
    id: root

    component Part: AvatarPartImage { anchors.fill: parent }

    implicitWidth: Theme.touch
    implicitHeight: implicitWidth
    vipBadge: crown
    textVIPTimeLeft: timeLeft

    Part { layerName: "Background" }
    Part { layerName: "Body" }
    Part { layerName: "Outfit" }
    Part { layerName: "Head" }
    Part { layerName: "Hair" }
    Part { layerName: "Headgear" }
    Icon {
        id: crown
        x: root.width - 0.75 * size
        y: -0.3 * size
        size: root.width * 0.36
        rotation: 20
        sprite: "rewards/crown"
    }
    Chip {
        id: timeLeft
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        size: 26
        fill: Theme.gold
    }
}
