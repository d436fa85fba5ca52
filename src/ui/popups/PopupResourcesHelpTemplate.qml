import Vusk

PopupResourcesHelpscreen {
    buttonOpenFAQ: faq

    DialogCard {
        title: "Dialogs/ResourcesTitle"
        closable: true

        ListRow { sprite: "currencies/coins"; term: "Common/Coins"; detail: "Dialogs/ResourcesCoins" }
        ListRow { sprite: "currencies/emeralds"; term: "Common/Emeralds"; detail: "Dialogs/ResourcesEmeralds" }
        ListRow { sprite: "shop/tickets"; term: "Common/Tickets"; detail: "Dialogs/ResourcesTickets" }
        ListRow { sprite: "currencies/cp"; term: "Common/ChallengePoints"; detail: "Dialogs/ResourcesChallengePoints" }
        ChunkyButton { id: faq; icon: "help-circle"; term: "Dialogs/OpenFAQ" }
    }
}
