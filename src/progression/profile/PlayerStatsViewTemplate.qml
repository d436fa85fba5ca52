import QtQuick
import QtQuick.Layouts
import Vusk

PlayerStatsView {
    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: panel.backButton
    content: grid
    textDebug: debug
    rowTemplate: Component {
        PlayerStatsDisplay {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 196
            imageIcon: picture
            textTitle: title
            textValue: value
            textOwnValue: own

            Card {
                anchors.fill: parent
                padding: 20
                spacing: 4

                CaptionText { id: title; Layout.fillWidth: true; size: 32 }
                RowLayout {
                    spacing: 20

                    Icon { id: picture; size: 100 }
                    ColumnLayout {
                        spacing: 0

                        GameText { id: value; Layout.fillWidth: true; size: own.visible ? Theme.textLarge : Theme.textTitle; weight: Font.ExtraBold }
                        CaptionText { id: own; Layout.fillWidth: true; term: "Profile/OwnValue"; size: 30; color: Theme.accent }
                    }
                }
            }
        }
    }

    ProfilePanel {
        id: panel
        title: "Profile/Statistics"

        ScrollList {
            GridLayout { id: grid; columns: 2; columnSpacing: Theme.gapSmall; rowSpacing: Theme.gapSmall }
            BodyText { id: debug; visible: false }
        }
    }
}
