import QtQuick
import QtQuick.Layouts
import Vusk

OperationCommands {
    id: root

    readonly property color accent: ({ Police: Theme.police, Rescue: Theme.rescue, Tech: Theme.workshop })[categoryName] ?? Theme.fire

    anchors.fill: parent
    visible: false
    topAnimationElements: [header]
    bottomAnimationElements: [sheet, reroll]
    fadeAnimationElements: [backdrop, header, sheet, reroll]
    scaleAnimationElements: [pin]
    gosStatusBarOffset: [header.statusBarOffset]
    imageRayBlock: blocker
    buttonBack: back
    buttonBackMap: backdrop
    rectButtonBackAnimation: back
    commandsPin: pin

    gosHighPrio: [priority]
    gosEmergencyBonus: [bonus]
    textDescription: header.title
    paramsTextCallerDetails: header.details
    imageOpType: header.picture
    textIdleDuration: duration
    idleRewardDisplay: idleReward
    finishedRewardDisplay: finishedReward
    operationProgressDisplay: progress
    operationBriefingUnits: briefing
    operationDespawnTimer: despawn
    emergencyBonusTimer: bonusRing
    operationCommandsRerollDisplay: reroll
    overlayProgressionUnitRequirement: requirement
    buttonCollectReward: collect

    component Reward: OperationRewardDisplay {
        Layout.fillWidth: true
        implicitHeight: amounts.implicitHeight
        rewardDisplay: amounts

        MoneyRewardDisplayTemplate { id: amounts; anchors.fill: parent; size: Theme.textTitle }
    }

    TapBlocker { id: blocker }
    SceneCommandsBackdrop { id: backdrop }
    OperationCommandsPin {
        id: pin
        goLight: pinFace.light
        goDark: pinFace.dark
        textLight: pinFace.textLight
        textDark: pinFace.textDark
        buttonPin: pinFace.button
        pinImage: pinFace.picture

        PinFace { id: pinFace; color: root.accent }
    }

    SceneCommandsHeader {
        id: header
        color: root.accent
        details.term: "OperationPanel/CallerDetails"

        RowLayout {
            // Not `visible`: the reward inside switches itself, and could not switch back on.
            Layout.preferredHeight: idleReward.visible ? implicitHeight : 0
            opacity: idleReward.visible ? 1 : 0
            spacing: Theme.gap

            ColumnLayout {
                spacing: Theme.gapSmall

                CaptionText { Layout.alignment: Qt.AlignCenter; term: "OperationPanel/Reward" }
                Reward { id: idleReward }
                Item {
                    id: priority
                    Layout.fillWidth: true
                    implicitHeight: 72

                    Chip { id: priorityChip; anchors.verticalCenter: parent.verticalCenter; fill: Theme.premium; sprite: "world/siren"; term: "OperationPanel/Priority" }
                    OperationDespawnTimer {
                        id: despawn
                        anchors { left: priorityChip.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                        height: timeLeft.height
                        imageDespawnTimer: timeLeft
                        textDespawnTimer: timeLeft.label

                        Bar { id: timeLeft; width: parent.width; color: Theme.premium }
                    }
                }
            }
            Item {
                id: bonus
                implicitWidth: 400
                implicitHeight: bonusRing.height

                CaptionText {
                    width: parent.width - bonusRing.width - Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    wraps: true
                    size: 30
                    horizontalAlignment: Text.AlignRight
                    term: "OperationPanel/EmergencyBonus"
                }
                EmergencyBonusTimerTemplate { id: bonusRing; anchors.right: parent.right; size: 190 }
            }
        }
    }

    Sheet {
        id: sheet
        padding: 36
        spacing: Theme.gapSmall

        RowLayout {
            visible: briefing.visible

            GameText { Layout.fillWidth: true; term: "OperationPanel/TapToSend" }
            // The time of the work, which starts once all have arrived: not that of the way there.
            CaptionText { term: "OperationPanel/TimeOnSite" }
            Chip { id: duration; icon: "worker"; fill: Theme.well }
        }
        OperationBriefingUnitsTemplate { id: briefing }
        OperationProgressDisplay {
            id: progress
            Layout.fillWidth: true
            implicitHeight: working.implicitHeight + Theme.gap
            textWorkingTime: workLeft
            imageProgress: workBar

            ColumnLayout {
                id: working
                width: parent.width
                spacing: Theme.gap

                RowLayout {
                    GameText { Layout.fillWidth: true; size: Theme.textLarge; term: "OperationPanel/Working" }
                    Chip { id: workLeft; icon: "clock"; size: Theme.textBody; fill: Theme.well }
                }
                Bar { id: workBar; implicitHeight: 56; color: root.accent }
            }
        }
        Reward { id: finishedReward; isFinishedDisplay: true }
        PrimaryButton { id: collect; visible: finishedReward.visible; term: "Common/Collect" }
    }

    BackButton { id: back; x: 18; anchors { bottom: sheet.top; bottomMargin: Theme.gap } }
    UISnapTarget { parent: back; target: "ClosePopup" }
    OperationCommandsRerollDisplayTemplate {
        id: reroll
        anchors { right: parent.right; rightMargin: 18; bottom: back.bottom }
    }
    OverlayProgressionUnitRequirementTemplate { id: requirement }
}
