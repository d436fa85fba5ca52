import QtQuick
import Vusk

PopupPromotionVIP {
    buttonClose: card.closeButton
    buttonGoToShop: go

    PromotionCard {
        id: card
        title: "Shop/PromotionVIPTitle"
        accent: Theme.premium
        picture: "shop/vip_ticket"
        text: "Shop/PromotionVIPText"

        PrimaryButton { id: go; term: "Shop/GoToShop" }
    }
}
