import QtQuick
import Vusk

PopupCrosspromotionTALQ {
    buttonClose: card.closeButton
    buttonGoToShop: go
    buttonTrailer: trailer

    PromotionCard {
        id: card
        title: "Shop/PromotionTalqTitle"
        picture: "shop/talq"
        text: "Shop/PromotionGameText"

        SecondaryButton { id: trailer; term: "Shop/Trailer"; icon: "play" }
        PrimaryButton { id: go; term: "Shop/OpenPage" }
    }
}
