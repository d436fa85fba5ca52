import QtQuick
import Vusk

HotspotLabelFace {
    width: 184
    height: 184
    goSelected: halo
    clickHighlight: flash
    goNotFinishedContainer: plate
    imageProgress: progress
    bonus: reward

    LabelHalo {
        id: halo
        size: 290
    }
    VuskImage {
        id: plate
        anchors.fill: parent
        sprite: "labels/plate"

        RadialFill {
            id: progress
            anchors.fill: parent
            anchors.margins: 14
            thickness: 16
            color: Theme.premium
        }
        VuskImage {
            anchors.fill: parent
            anchors.margins: 34
            sprite: "world/hotspot"
        }
    }
    VuskImage {
        id: reward
        anchors.fill: parent
        sprite: "labels/reward"

        VuskImage {
            anchors.fill: parent
            anchors.margins: 44
            sprite: "currencies/emeralds"
        }
    }
    LabelFlash { id: flash }
}
