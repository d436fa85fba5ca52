import QtQuick
import QtQuick.Layouts
import Vusk

BuildingStatDisplay {
    id: root

    readonly property alias frame: frame

    Layout.fillWidth: true
    implicitHeight: 300 + (bar.visible ? bar.height + Theme.gap : 0)
    icon: frame.picture
    textLevel: level.number
    rectParkingLots: lots
    sizeParkingLots1Line: 104
    sizeParkingLots2Lines: 220
    imageUpgradeProgress: bar
    textUpgradeDuration: bar.label

    GearFrame { id: frame; size: 300 }
    LevelCaption { id: level; x: lots.x; anchors { bottom: lots.top; bottomMargin: Theme.gapSmall } }

    Item {
        id: lots

        anchors { left: frame.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: frame.verticalCenter; verticalCenterOffset: 36 }

        Repeater {
            model: 8

            BuildingStatParking {
                required property int index

                x: index % 4 * (width + 12)
                y: Math.floor(index / 4) * (height + 12)
                width: (lots.width - 36) / 4
                height: 104
                goUnlocked: open

                Rectangle { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.well }
                Icon { anchors.centerIn: parent; name: "lock"; size: 52; color: Theme.disabled }

                Rectangle {
                    id: open

                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.accent

                    Icon { anchors.centerIn: parent; name: "parking"; size: 72; color: Theme.paper }
                }
            }
        }
    }

    TimeBar { id: bar; y: frame.height + Theme.gap; width: root.width }
}
