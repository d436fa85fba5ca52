import QtQuick
import Vusk

PopupCrosspromotionZERD {
    buttonClose: card.closeButton
    buttonGoToShop: go
    buttonTrailer: trailer

    PromotionCard {
        id: card
        title: "Shop/PromotionZerdTitle"
        accent: Theme.rescue
        picture: "shop/zerd"
        text: "Shop/PromotionGameText"

        SecondaryButton { id: trailer; term: "Shop/Trailer"; icon: "play" }
        PrimaryButton { id: go; term: "Shop/OpenPage" }
    }
}
