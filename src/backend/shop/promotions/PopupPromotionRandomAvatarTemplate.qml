import QtQuick
import QtQuick.Layouts
import Vusk

PopupPromotionRandomAvatar {
    buttonClose: card.closeButton
    shopItem: avatar
    textItemName: name

    PromotionCard {
        id: card
        title: "Shop/PromotionAvatarTitle"
        text: "Shop/PromotionAvatarText"

        ShopItemAvatar {
            id: avatar
            Layout.fillWidth: true
            implicitHeight: column.implicitHeight
            textName: name
            image: picture
            buttonBuyNew: purchase.button
            textPrice: purchase.price

            ColumnLayout {
                id: column
                width: parent.width
                spacing: Theme.gap

                Showcase { implicitHeight: 400; Icon { id: picture; anchors.centerIn: parent; size: 360 } }
                TitleText { id: name }
                ArticleButton { id: purchase; row: avatar; button.color: Theme.premium }
            }
        }
    }
}
