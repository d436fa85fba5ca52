import QtQuick
import QtQuick.Layouts
import Vusk

PopupChallengeReset {
    buttonClose: proceed
    textComboLevel: level
    textResetTime: period
    goLevelZero: nothing
    goLevelAboveZero: reached

    DialogCard {
        title: "Mastery/ComboResetTitle"
        icon: "refresh"
        accent: Theme.rescue

        Card {
            id: reached
            color: Theme.well

            BodyText { term: "Mastery/ComboReached" }
            TitleText { id: level; size: 150; color: Theme.rescue }
        }
        BodyText { id: nothing; term: "Mastery/ComboNone" }
        BodyText { id: period; term: "Mastery/ComboResetText" }
        PrimaryButton { id: proceed; term: "Common/Continue"; isBackButton: true }
    }
}
