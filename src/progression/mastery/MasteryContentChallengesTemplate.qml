import QtQuick
import QtQuick.Layouts
import Vusk

MasteryContentChallenges {
    id: root

    anchors.fill: parent
    layoutGroup: rows
    scrollRect: list
    goLoading: veil
    timeLeftDisplay: timeLeft
    itemTemplate: Component { MasteryChallengeItemTemplate {} }

    ScrollList {
        id: list
        anchors.fill: parent

        ColumnLayout { id: rows; spacing: Theme.gap }

        ChallengesTimeLeftDisplay {
            id: timeLeft
            Layout.fillWidth: true
            implicitHeight: 70
            textTimeLeft: countdown
            blink: countdownBlink

            GameText {
                id: countdown
                anchors.fill: parent
                term: "Mastery/NewChallengesIn"
                horizontalAlignment: Text.AlignHCenter

                TimeLeftBlink { id: countdownBlink }
            }
        }

        BodyText { term: "Mastery/VaultHelp"; size: Theme.textSmall; color: Theme.inkSoft }
    }

    Item {
        x: Theme.gap
        y: Theme.gap
        width: rows.width
        height: rows.height

        UISnapTarget { target: "MasteryActiveChallenges" }
    }

    MasteryLoadingVeil { id: veil }
}
