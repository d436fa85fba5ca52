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

    // The nearest place to the styled one where the card covers nothing that it is to keep clear
    // of; it keeps under the top bar unless there is no other room.
    function placeCard(preferred, cardHeight, areas) {
        const lowest = height - Theme.gap - cardHeight;
        const places = [preferred, topPlace, height - lifts.DefaultWithOffsetForMainCommands - cardHeight, lowest];
        for (const area of areas)
            places.push(area.y + area.height + Theme.gap, area.y - Theme.gap - cardHeight);
        let best = preferred;
        let bestCost = Infinity;
        for (const place of places) {
            const y = Math.max(Theme.gap, Math.min(lowest, place));
            let covered = 0;
            for (const area of areas)
                covered += Math.max(0, Math.min(y + cardHeight, area.y + area.height) - Math.max(y, area.y));
            const cost = 1000 * covered + Math.abs(y - preferred) + 2 * Math.max(0, topPlace - y);
            if (cost < bestCost) {
                best = y;
                bestCost = cost;
            }
        }
        return best;
    }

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
            y: root.placeCard(root.styledPlace, height, root.keepClear)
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

                TutorialArrow { targetSize: snap.targetSize; side: root.arrowSide; tip: root.arrowTip }
            }
            TutorialArrowClampArea { rectReferencePoint: snap; goArrow: fade; areaMin: bottomEdge; areaMax: topEdge }
        }

        Item { id: topEdge }
        Item { id: bottomEdge; y: parent.height }
    }
}
