import QtQuick
import Vusk

OperationBriefingUnit {
    id: root

    component Mark: Rectangle {
        property alias icon: symbol.name

        x: parent.width - width - 10
        y: 10
        width: 68
        height: width
        radius: width / 2
        border { width: 5; color: Theme.paper }

        Icon { id: symbol; anchors.centerIn: parent; size: 42; color: Theme.paper }
    }

    implicitWidth: 324
    implicitHeight: 206
    goPressed: pressMark
    goContent: card
    imageFrame: card
    imageIcon: picture
    textUnitName: name
    goCheckmark: arrived
    goOnTheWay: onTheWay
    goLocked: locked
    anchorRequirements: tip
    snapTarget: target

    Item { id: pressMark }
    Rectangle { anchors.fill: parent; visible: !card.visible; radius: Theme.radiusSmall + 8; color: Theme.well }
    Slab {
        id: card
        anchors.fill: parent
        radius: Theme.radiusSmall + 8
        lip: 10
        pressed: pressMark.visible

        Rectangle {
            anchors { fill: parent; margins: 6; bottomMargin: name.height }
            radius: card.radius - 5
            color: arrived.visible || onTheWay.visible ? Theme.pale(Theme.good) : Theme.paper

            Icon { id: picture; anchors.centerIn: parent; width: 220; height: 150; opacity: locked.visible ? 0.4 : 1 }
        }
        GameText {
            id: name
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 14; rightMargin: 14 }
            height: 56
            size: 32
            color: Theme.inkOn(card.color)
            horizontalAlignment: Text.AlignHCenter
        }
        Mark { id: arrived; icon: "check"; color: Theme.good }
        Mark { id: onTheWay; icon: "navigation"; color: Theme.accent }
        Mark { id: locked; icon: "lock"; color: Theme.inkSoft }
        UISnapTarget { id: target; anchors.fill: parent }
    }
    Item { id: tip; x: root.width / 2; y: 12 }
}
