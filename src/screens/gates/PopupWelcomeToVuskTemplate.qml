import Vusk

PopupWelcomeToVusk {
    buttonTermsOfUse: terms
    buttonPrivacyPolicy: privacy
    buttonAccept: accept

    DialogCard {
        title: "Gates/WelcomeTitle"

        Showcase { sprite: "characters/dispatcher" }
        BodyText { term: "Gates/WelcomeText" }
        ButtonRow {
            SecondaryButton { id: terms; term: "Gates/TermsOfUse"; textSize: Theme.textSmall }
            SecondaryButton { id: privacy; term: "Gates/PrivacyPolicy"; textSize: Theme.textSmall }
        }
        PrimaryButton { id: accept; term: "Gates/AcceptAndPlay" }
    }
}
