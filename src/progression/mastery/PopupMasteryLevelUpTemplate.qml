import QtQuick
import QtQuick.Layouts
import Vusk

PopupMasteryLevelUp {
    isAnimatedPopup: true
    buttonClose: proceed
    particles: sparkles
    textLevel: level

    DialogCard {
        title: "Mastery/LevelUpTitle"
        accent: Theme.premium

        Showcase {
            implicitHeight: 440
            sprite: "mastery/level"

            TitleText { id: level; anchors.centerIn: parent; anchors.verticalCenterOffset: -20; width: 190; term: "Mastery/LevelNumber"; size: 130; color: Theme.paper }
            RewardSparklesRandomizerTemplate { id: sparkles }
        }
        BodyText { term: "Mastery/LevelUpText" }
        PrimaryButton { id: proceed; term: "Common/Continue"; isBackButton: true }
    }
}
