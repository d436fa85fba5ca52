import QtQuick
import QtQuick.Layouts
import Vusk

PlayerTitlesView {
    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: panel.backButton
    content: list.rows
    entryTemplate: Component {
        PlayerProfileTitleEntry {
            id: entry
            Layout.fillWidth: true
            implicitHeight: card.implicitHeight
            button: tap
            textTitle: title
            textDescription: description
            imageIcon: emblem
            widgetNewTitle: hint
            scrollView: list.view

            Card {
                id: card
                anchors.fill: parent
                padding: 24
                color: entry.isUnlocked ? Theme.paper : Theme.well
                pressed: tap.pressed && entry.isUnlocked
                border { width: entry.isOutlined ? 8 : 0; color: Theme.accent }

                RowLayout {
                    spacing: Theme.gap

                    Icon { id: emblem; size: 132; opacity: entry.isUnlocked ? 1 : 0.35 }
                    ColumnLayout {
                        spacing: 0

                        GameText { id: title; Layout.fillWidth: true; color: entry.isUnlocked ? Theme.ink : Theme.inkSoft }
                        CaptionText { id: description; Layout.fillWidth: true; wraps: true; weight: Font.Medium }
                    }
                    Icon { visible: !entry.isUnlocked; sprite: "rewards/lock"; size: 80 }
                    Icon { visible: entry.isOutlined; name: "check-circle"; size: 80; color: Theme.accent }
                }
            }
            VuskButton { id: tap; anchors.fill: parent }
            WidgetNewPlayerTitleTemplate { id: hint; x: 8; y: 8 }
        }
    }

    ProfilePanel {
        id: panel
        title: "Profile/ChooseTitle"

        ScrollList { id: list; spacing: Theme.gapSmall }
    }
}
