import QtQuick
import QtQuick.Layouts
import Vusk

PopupSpecialShopOffer {
    buttonClose: card.closeButton
    shopItem: bundle

    PromotionCard {
        id: card
        title: "Shop/SpecialOfferTitle"
        accent: Theme.fire
        text: "Shop/SpecialOfferText"

        ShopItemBundle {
            id: bundle
            Layout.fillWidth: true
            implicitHeight: column.implicitHeight
            textName: name
            textDescription: description
            image: picture
            buttonBuyNew: purchase.button
            textPrice: purchase.price

            ColumnLayout {
                id: column
                width: parent.width
                spacing: Theme.gap

                Showcase { Icon { id: picture; anchors.centerIn: parent; size: 320 } }
                TitleText { id: name }
                BodyText { id: description }
                ArticleButton { id: purchase; row: bundle }
            }
        }
    }
}
