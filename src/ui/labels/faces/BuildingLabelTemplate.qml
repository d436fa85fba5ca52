import QtQuick
import Vusk

BuildingLabelFace {
    width: 168
    height: 168
    goSelected: halo
    clickHighlight: flash
    skewedShadow: shadow
    image: picture
    goCapacity: capacity
    goIdleUnit: idleUnit
    goBuildFinished: rays
    goSpawnPreview: preview
    imageBuildProgress: progress
    textBuildDuration: timeLeft

    LabelHalo {
        id: halo
        size: 280
    }
    VuskImage {
        id: preview
        anchors.centerIn: parent
        width: 260
        height: 260
        sprite: "labels/preview"
    }
    Glow {
        id: rays
        anchors.centerIn: parent
        width: 420
        height: 420
        rays: 12
        color: Theme.gold
    }
    VuskLabelShadow {
        id: shadow
        width: parent.width
        height: parent.height
        y: -4
    }
    VuskImage {
        id: picture
        anchors.fill: parent
    }
    VuskImage {
        id: capacity
        x: 122
        y: 8
        width: 60
        height: 60
        sprite: "labels/badge_room"
    }
    VuskImage {
        id: idleUnit
        anchors.fill: capacity
        sprite: "labels/badge_ready"
    }
    RadialFill {
        id: progress
        x: -24
        y: 84
        width: 88
        height: 88
        thickness: 11
        color: Theme.gold
        trackColor: Theme.ink

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            z: -1
            radius: width / 2
            color: Theme.paper
        }
        VuskImage {
            anchors.fill: parent
            anchors.margins: 18
            sprite: "world/construction"
        }
        LabelTag {
            id: timeLeft
            x: parent.width - 6
            y: parent.height - height + 6
        }
    }
    LabelFlash { id: flash }
}
