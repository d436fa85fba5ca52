import QtQuick
import QtQuick.Layouts
import Vusk

OperationsManagerOp {
    id: root

    Layout.fillWidth: true
    implicitHeight: 208
    textDescription: address
    buttonJumpTo: jump
    buttonCollectReward: collect
    locaStringFinalFallbackAddress: "Manager/UnknownAddress"
    goIconOpFinished: done
    operationLabel: label

    Slab { anchors.fill: parent; lip: 8; color: done.visible ? Theme.pale(Theme.good) : Theme.paper }
    GameText { id: address; x: 212; y: 40; width: (done.visible ? collect.x : jump.x) - x - Theme.gapSmall }
    Icon {
        id: done
        x: 36
        y: 28
        size: 144
        sprite: "labels/badge_ready"

        CaptionText { x: address.x - done.x; y: 82; term: "Manager/Finished" }
    }
    OperationsManagerOpLabel {
        id: label
        anchors.fill: parent
        icon: picture
        goDots: dots
        operationDespawnTimer: despawn
        containerPrio: priority
        prioMarker: markerPrio
        markerNotAnalyzed: markerNew
        markerProgressionOp: markerStar
        emergencyBonus: bonus
        imageOperationProgress: progress

        Rectangle {
            x: 28
            y: 20
            width: 160
            height: width
            radius: width / 2
            color: label.hasPrioRing ? Theme.pale(Theme.premium) : Theme.well

            OperationDespawnTimer {
                id: despawn
                anchors.fill: parent
                imageDespawnTimer: timeLeft

                FillBar { id: timeLeft }
                RadialFill { anchors.fill: parent; thickness: 14; amount: timeLeft.amount; color: label.hasPrioRing ? Theme.premium : Theme.line }
            }
            EmergencyBonusTimerTemplate { id: bonus; size: parent.width; showsBonus: false; visible: false }
            Icon { id: picture; anchors.centerIn: parent; size: 96 }
            Item {
                x: 108
                y: -10

                Icon { id: markerNew; sprite: "labels/marker_new" }
                Icon { id: markerStar; sprite: "labels/marker_star" }
                Icon { id: markerPrio; sprite: "labels/marker_prio" }
            }
        }
        RowLayout {
            x: address.x
            y: 104
            width: address.width
            height: 60
            spacing: Theme.gapSmall

            Row {
                id: dots
                spacing: 2

                Repeater { model: 12; OpLabelDotTemplate { implicitWidth: 34; implicitHeight: 34 } }
            }
            CaptionText { visible: !dots.visible; term: "Manager/NotAnalyzed" }
            Chip { id: priority; size: 28; fill: Theme.premium; term: "OperationPanel/Priority" }
            Bar { id: progress; implicitWidth: 80 }
            Item { visible: !progress.visible; Layout.fillWidth: true }
        }
    }
    RoundButton { id: jump; objectName: "jumpToOperation"; x: root.width - width - Theme.gap; y: 28; icon: "map-marker"; color: Theme.accent }
    PrimaryButton { id: collect; x: root.width - width - Theme.gap; y: 28; term: "Common/Collect"; textSize: Theme.textBody; padding: Theme.gap }
}
