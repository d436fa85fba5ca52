import QtQuick
import Vusk

OperationLabelFace {
    width: Theme.touch
    height: Theme.touch
    goSelected: halo
    clickHighlight: flash
    body: bodyItem
    bonus: reward
    icon: iconImage
    goBgDespawnRingPrio: alarm
    ring: timeRing
    marker: markerImage
    textDespawnTimer: countdown
    textEmergencyBonus: extra
    unitsContainer: units
    shine: rays
    colorProgress: Theme.good
    colorPrio: Theme.danger
    colorEmergencyBonus: Theme.gold
    colorsDespawnRing: [Theme.inkSoft, "#8FA6D4", Theme.ink]
    colorsShine: [Theme.rescue, Theme.gold, Theme.paper]

    LabelHalo { id: halo }
    Item {
        id: bodyItem
        anchors.fill: parent

        Glow {
            id: rays
            anchors.centerIn: parent
            width: 340
            height: 340
            rays: 10
        }
        VuskImage {
            id: alarm
            anchors.centerIn: parent
            width: 184
            height: 184
            sprite: "labels/alarm"
        }
        VuskImage {
            anchors.fill: parent
            sprite: "labels/plate"
        }
        RadialFill {
            id: timeRing
            anchors.fill: parent
            anchors.margins: 10
            thickness: 12
        }
        VuskImage {
            id: iconImage
            anchors.centerIn: parent
            width: 70
            height: 70
        }
        VuskImage {
            id: markerImage
            x: 88
            y: -14
            width: 60
            height: 60
        }
        LabelTag {
            id: countdown
            x: 76
            y: -10
            fill: Theme.danger
        }
        LabelTag {
            id: extra
            x: 84 - width
            y: -26
            fill: Theme.gold
        }
    }
    VuskImage {
        id: reward
        anchors.centerIn: parent
        width: 148
        height: 148
        sprite: "labels/reward"

        VuskImage {
            anchors.fill: parent
            anchors.margins: 34
            sprite: "currencies/coins"
        }
    }
    Item {
        id: units
        x: parent.width / 2
        y: parent.height - 24
    }
    LabelFlash { id: flash }
}
