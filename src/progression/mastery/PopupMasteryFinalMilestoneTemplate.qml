import QtQuick
import QtQuick.Layouts
import Vusk

PopupMasteryFinalMilestone {
    isAnimatedPopup: true
    buttonClose: proceed
    particles: sparkles

    DialogCard {
        title: "Mastery/FinalTitle"
        accent: Theme.premium

        Showcase { implicitHeight: 440; sprite: "rewards/trophy"; RewardSparklesRandomizerTemplate { id: sparkles } }
        BodyText { term: "Mastery/FinalText" }
        PrimaryButton { id: proceed; term: "Common/Continue"; isBackButton: true }
    }
}
