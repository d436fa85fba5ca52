import QtQuick
import Vusk

TutorialOverlay {
    id: root

    // How far each style lifts the card off the bottom; the default one hangs under the top bar,
    // and the one for a panel's commands under the card that heads an operation's panel.
    readonly property var lifts: ({
        DefaultWithOffsetForMainCommands: 270,
        DefaultWithOffsetForWatermark: 130,
        DefaultVeryBottom: Theme.gap
    })
    readonly property real topPlace: 250
    readonly property real underPanelHeader: 540
    readonly property real styledPlace: textStyle in lifts ? height - lifts[textStyle] - card.height
        : textStyle === "DefaultWithOffsetForBuildingCommands" ? underPanelHeader : topPlace
    // The card makes way for whatever the arrow points at.
    readonly property bool isInTheWay: snap.visible && snap.hasTarget
        && snap.y + arrow.reachDown > styledPlace && snap.y - arrow.reachUp < styledPlace + card.height
    readonly property real otherPlace: snap.y > height / 2 ? topPlace : height - lifts.DefaultWithOffsetForMainCommands - card.height

    anchors.fill: parent
    visible: false
    canvas: content
    bubbleText: card.text
    pointer: snap
    placementMarker: marker
    onStepShown: card.speak()

    Item {
        id: content
        anchors.fill: parent

        VuskButtonCompleteTutorialStep {
            objectName: "tutorialContinue"
            anchors.fill: parent
            visible: root.isTextContinue

            Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.25); visible: !snap.visible }
        }

        TutorialMapPlacementMarker {
            id: marker
            visible: false

            Icon { anchors.centerIn: parent; size: 150; sprite: "buildings/firestation"; opacity: 0.75 }
            UISnapTarget { anchors.centerIn: parent; width: 170; height: 170; target: "PlacementSite" }
        }

        GestureHint { anchors.centerIn: parent; gesture: root.gesture }

        GuideCard {
            id: card
            objectName: "tutorialCard"
            x: Theme.gap
            y: root.isInTheWay ? root.otherPlace : root.styledPlace
            width: parent.width - 2 * Theme.gap
            visible: root.hasText
            showsContinue: root.isTextContinue
        }

        UISnapTo {
            id: snap
            objectName: "tutorialPointer"
            visible: false

            AnimatedTutorialArrow {
                id: fade

                // On a popup it comes from below, where it hides none of what the popup shows.
                TutorialArrow { id: arrow; targetSize: snap.targetSize; pointsUp: snap.y < 420 || (root.isAbovePopups && snap.y < root.height - 400) }
            }
            TutorialArrowClampArea { rectReferencePoint: snap; goArrow: fade; areaMin: bottomEdge; areaMax: topEdge }
        }

        Item { id: topEdge }
        Item { id: bottomEdge; y: parent.height }
    }
}
