import QtQuick
import Vusk

PopupNewAreaAvailable {
    buttonClose: card.closeButton
    buttonGoToShop: go

    PromotionCard {
        id: card
        title: "Shop/PromotionAreaTitle"
        picture: "shop/new_area"
        text: "Shop/PromotionAreaText"

        PrimaryButton { id: go; term: "Shop/GoToShop" }
    }
}
