import QtQuick
import QtQuick.Layouts
import Vusk

PopupMasteryRewardUnlocked {
    id: root

    readonly property bool isTitle: rewardType === PopupMasteryRewardUnlocked.PlayerTitle

    isAnimatedPopup: true
    buttonClose: anywhere
    particles: sparkles
    imagePreview: preview
    textItemName: itemName

    DialogCard {
        title: root.isTitle ? "Mastery/NewTitle" : "Mastery/NewAvatarPiece"
        accent: Theme.premium

        Showcase {
            implicitHeight: 440

            Icon { id: preview; anchors.centerIn: parent; size: 340 }
            RewardSparklesRandomizerTemplate { id: sparkles }
        }
        TitleText { id: itemName; term: "Mastery/ItemName" }
        BodyText { term: "Mastery/FindInProfile" }
        CaptionText { Layout.alignment: Qt.AlignCenter; term: "Mastery/TapToContinue" }
    }

    VuskButton { id: anywhere; anchors.fill: parent; isBackButton: true }
}
