import QtQuick
import QtQuick.Layouts
import Vusk

FleetCard {
    id: root

    // The scale that the carousel gives the card in its middle.
    readonly property real fullScale: 0.6
    readonly property color color: isLocked ? Theme.inkSoft : unitColor

    // A figure that keeps its caption and hides its value while the card is locked.
    component LockedStat: Item {
        property alias icon: face.icon
        property alias caption: face.caption

        Layout.fillWidth: true
        implicitWidth: 260
        implicitHeight: 112

        StatFace { id: face; value.text: "?"; opacity: 0.6 }
    }

    anchors.verticalCenter: parent.verticalCenter
    width: 720
    height: 1060
    imageUnit: picture
    textUnitName: name
    buttonClose: cross
    levelStars: stars
    unitStrengthDisplay: strength
    unitSpeedDisplay: speed

    Item {
        anchors.fill: parent
        scale: 1 / root.fullScale

        Card {
            anchors.fill: parent
            radius: Theme.radiusLarge
            padding: 36
            spacing: 20
            border { width: 14; color: root.color }

            AngledGradient {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 32
                angle: root.gradientAngle
                color: Theme.pale(root.color)
                endColor: root.color

                UnitPicture { id: picture; anchors.centerIn: parent; size: 560; isLocked: root.isLocked }
                Icon { visible: root.isLocked; anchors.centerIn: parent; sprite: "rewards/lock"; size: 160 }
                Chip { x: 20; y: 20; fill: Theme.paper; icon: root.isLocked ? "lock" : "check"; term: root.isLocked ? "Manager/NotOwned" : "Manager/Owned" }
            }
            TitleText { id: name }
            LevelStarsTemplate { id: stars; size: 72; opacity: root.isLocked ? 0 : 1 }
            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gapSmall

                UnitStrengthDisplayTemplate { id: strength; visible: !root.isLocked }
                UnitSpeedDisplayTemplate { id: speed; visible: !root.isLocked }
                LockedStat { visible: root.isLocked; icon: "flash"; caption: "Panels/Strength" }
                LockedStat { visible: root.isLocked; icon: "speedometer"; caption: "Panels/Speed" }
            }
        }
        CloseButton { id: cross; objectName: "closeCard"; visible: root.scale > 0.5; x: root.width - 100; y: -36 }
    }
}
