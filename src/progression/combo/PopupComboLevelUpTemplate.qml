import QtQuick
import Vusk

PopupComboLevelUp {
    id: root

    isAnimatedPopup: true
    textLevel: dialog.titleText
    imageBonus: bonus

    DialogCard {
        id: dialog
        title: "Combo/LevelUpTitle"
        sprite: "world/siren"
        accent: Theme.premium

        BodyText { term: "Combo/LevelUpText" }
        RewardGlow {
            Icon { id: bonus; anchors.centerIn: parent; size: 220 }
        }
        PrimaryButton { term: "Common/Continue"; isBackButton: true; onClicked: root.close() }
    }
}
