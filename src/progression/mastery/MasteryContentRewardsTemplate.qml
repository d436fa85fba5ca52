import QtQuick
import QtQuick.Layouts
import Vusk

MasteryContentRewards {
    id: root

    // Between two milestones.
    readonly property int stride: 230

    anchors.fill: parent
    layoutGroup: track
    scrollRect: list
    imageProgress: fill
    progressTip: tip
    progressStart: start
    progressEnd: end
    goLoading: veil
    textDebugCP: debugPoints
    milestoneTemplate: Component { MasteryMilestoneDisplayTemplate {} }
    finalMilestoneTemplate: Component { MasteryMilestoneDisplayTemplate { isFinal: true } }

    VUSKScrollRect {
        id: list
        anchors.fill: parent
        horizontal: false
        content: track

        Item {
            id: track
            width: list.width
            height: end.y + 240

            Item { id: start; x: 130; y: 70 }
            Item { id: end; y: start.y + root.milestonesCount * root.stride }

            FillBar {
                id: fill
                x: start.x - width / 2
                y: start.y
                width: 36
                height: end.y - start.y

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.line }
                Rectangle { width: fill.width; height: fill.height * fill.amount; color: Theme.premium }
            }

            Rectangle { id: tip; x: start.x - width / 2; width: 56; height: width; radius: width / 2; color: Theme.gold; border { width: 8; color: Theme.premium } }
            MoneyDisplayTemplate { x: Theme.gap; y: start.y - height / 2; width: 230; currency: "CP" }
            CaptionText { x: 290; y: start.y - height / 2; width: parent.width - x - Theme.gap; term: "Mastery/TrackHelp" }
            CaptionText { id: debugPoints; x: 290; visible: false }
        }

        VUSKScrollView { scrollRect: list }
    }

    MasteryLoadingVeil { id: veil }
}
