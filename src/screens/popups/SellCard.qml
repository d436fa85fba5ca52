import Vusk

// The body of both sell popups: the object, the term `question` and what the sale pays.
DialogCard {
    property alias question: question.term
    readonly property alias gear: gear
    readonly property alias revenue: revenue
    readonly property alias sell: sell
    readonly property alias cancel: cancel

    accent: Theme.danger

    BuildingOrUnitIconTemplate { id: gear; size: 300 }
    BodyText { id: question }
    MoneyRewardDisplayTemplate { id: revenue; size: Theme.textTitle }
    ButtonRow {
        SecondaryButton { id: cancel; term: "Common/Keep"; isBackButton: true }
        DangerButton { id: sell; term: "Gear/Sell" }
    }
}
