import QtQuick
import QtQuick.Layouts
import Vusk

PopupTitleNews {
    title: card.titleText
    updateIdWithDateText: date
    newsText: body
    buttonOK: ok
    scrollRect: list

    DialogCard {
        id: card
        icon: "newspaper"
        spacing: Theme.gapSmall

        Chip { id: date }
        ScrollList {
            id: list
            Layout.maximumHeight: 950

            BodyText { id: body; horizontalAlignment: Text.AlignLeft }
        }
        PrimaryButton { id: ok; term: "Common/OK"; isBackButton: true }
    }
}
