import Vusk

PopupBanned {
    banDescText: description
    banPeriodText: period

    DialogCard {
        title: "Gates/BannedTitle"
        icon: "block-helper"
        accent: Theme.danger

        BodyText { id: description }
        BodyText { id: period; color: Theme.danger }
    }
}
