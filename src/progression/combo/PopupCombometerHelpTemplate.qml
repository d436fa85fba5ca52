import QtQuick
import QtQuick.Layouts
import Vusk

PopupCombometerHelpscreen {
    component Rule: RowLayout {
        property alias sprite: picture.sprite
        property alias term: rule.term

        spacing: Theme.gap

        Icon { id: picture; size: 120 }
        BodyText { id: rule; horizontalAlignment: Text.AlignLeft }
    }

    buttonFAQ: faq

    DialogCard {
        title: "Combo/HelpTitle"
        accent: Theme.premium
        closable: true

        Rule { sprite: "world/siren"; term: "Combo/HelpPoints" }
        Rule { sprite: "rewards/chest"; term: "Combo/HelpBonus" }
        Rule { sprite: "rewards/stopwatch"; term: "Combo/HelpReset" }
        SecondaryButton { id: faq; icon: "help-circle"; term: "Combo/MoreHelp" }
    }
}
