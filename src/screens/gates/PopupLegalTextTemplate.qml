import QtQuick
import QtQuick.Layouts
import Vusk

PopupLegalText {
    // Shows the terms "Legal/<topic>Heading" and "Legal/<topic>Text".
    component Clause: ColumnLayout {
        id: clause

        property string topic

        spacing: Theme.gapSmall / 2

        GameText { Layout.fillWidth: true; term: `Legal/${clause.topic}Heading`; color: Theme.accent }
        BodyText { term: `Legal/${clause.topic}Text`; horizontalAlignment: Text.AlignLeft }
    }

    destroyAfterHide: false
    goTitlePrivacy: privacyTitle
    goTitleTerms: termsTitle
    goTextsPrivacy: [account, location, analytics, storage, deletion]
    goTextsTerms: [game, fair, purchases, map, warranty]
    scrollRect: list
    layoutContent: list.rows

    DialogCard {
        id: card
        closable: true

        ScrollList {
            id: list
            Layout.preferredHeight: 1300
            spacing: Theme.margin

            Clause { id: account; topic: "Account" }
            Clause { id: location; topic: "Location" }
            Clause { id: analytics; topic: "Analytics" }
            Clause { id: storage; topic: "Storage" }
            Clause { id: deletion; topic: "Deletion" }
            Clause { id: game; topic: "Game" }
            Clause { id: fair; topic: "Fair" }
            Clause { id: purchases; topic: "Purchases" }
            Clause { id: map; topic: "Map" }
            Clause { id: warranty; topic: "Warranty" }
        }
    }
    TitleText { id: privacyTitle; parent: card.titleText; anchors.fill: parent; color: Theme.paper; term: "Legal/PrivacyTitle" }
    TitleText { id: termsTitle; parent: card.titleText; anchors.fill: parent; color: Theme.paper; term: "Legal/TermsTitle" }
}
