import QtQuick
import Vusk

PopupPrioCall {
    buttonConfirm: priority
    buttonCancel: regular
    buttonBack: dialog.closeButton
    paramsTextCallerDetails: details
    textTimeLimit: timeLimit

    DialogCard {
        id: dialog
        title: "PrioCall/Title"
        sprite: "world/phone"
        accent: Theme.premium
        closable: true
        closesItself: false

        Chip { id: details; icon: "phone-incoming"; fill: Theme.well; term: "OperationPanel/CallerDetails" }
        BodyText { term: "PrioCall/Text" }
        BodyText { id: timeLimit; weight: Font.Bold }
        ChunkyButton { id: priority; color: Theme.premium; icon: "play-circle"; term: "PrioCall/Priority" }
        SecondaryButton { id: regular; term: "PrioCall/Regular" }
    }
}
