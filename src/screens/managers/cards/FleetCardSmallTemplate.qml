import QtQuick
import QtQuick.Layouts
import Vusk

FleetCardSmall {
    id: root

    width: parent?.cell ?? 0
    height: 384
    imageUnit: picture
    textUnitName: name

    Slab {
        anchors.fill: parent
        radius: Theme.radiusSmall
        pressed: root.pressed
        color: root.isLocked ? Theme.inkSoft : root.unitColor

        Rectangle {
            anchors { fill: parent; margins: 10; bottomMargin: 76 }
            radius: 16
            color: root.isLocked ? Theme.disabled : Theme.pale(root.unitColor)

            UnitPicture { id: picture; anchors.centerIn: parent; size: parent.width - 16; isLocked: root.isLocked }
            Icon { visible: root.isLocked; anchors { right: parent.right; top: parent.top; margins: 8 } sprite: "rewards/lock"; size: 60 }
        }
        GameText {
            id: name
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 20 }
            size: 30
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkOn(root.isLocked ? Theme.inkSoft : root.unitColor)
        }
    }
}
