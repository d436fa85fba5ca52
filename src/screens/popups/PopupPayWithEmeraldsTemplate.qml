import QtQuick
import QtQuick.Layouts
import Vusk

PopupPayWithEmeralds {
    buttonBuy: buy
    buttonGoToShop: shop
    buttonCancel: cancel
    textPayWithEmeralds: payText
    textGoToShop: shopText
    missingCurrenciesDisplay: missing

    DialogCard {
        title: "Shop/ShortfallTitle"
        sprite: "currencies/emeralds"
        accent: Theme.premium

        Card {
            color: Theme.well

            CaptionText { Layout.alignment: Qt.AlignCenter; term: "Shop/YouNeed" }
            MoneyRewardDisplayTemplate { id: missing; size: Theme.textTitle }
        }
        BodyText { id: payText; term: "Shop/PayWithEmeralds" }
        BodyText { id: shopText; visible: false; term: "Shop/NotEnoughEmeralds" }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PriceButton { id: buy; objectName: "payWithEmeralds"; term: "Shop/Pay"; currency: "currencies/emeralds"; color: Theme.premium }
            PrimaryButton { id: shop; visible: false; term: "Shop/GoToShop" }
        }
    }
}
