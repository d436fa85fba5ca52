import QtQuick
import Vusk

PopupHotspotCompleted {
    id: root

    isAnimatedPopup: true

    DialogCard {
        title: "HotspotPanel/CompletedTitle"
        sprite: "world/hotspot"
        accent: Theme.premium

        BodyText { term: "HotspotPanel/CompletedText" }
        RewardGlow {
            Icon { anchors.centerIn: parent; sprite: "currencies/emeralds"; size: 220 }
        }
        PrimaryButton { term: "Common/Collect"; isBackButton: true; onClicked: root.close() }
    }
}
