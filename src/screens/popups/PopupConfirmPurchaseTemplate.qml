import QtQuick
import QtQuick.Layouts
import Vusk

PopupConfirmPurchase {
    id: popup

    costsDisplay: price
    imageItem: picture
    buildingOrUnitIcon: gear
    textPurchaseRightAligned: purchase
    textUpgradeRightAligned: upgrade
    buttonConfirm: confirm
    buttonCancel: cancel

    DialogCard {
        title: popup.isUpgrade ? "Shop/ConfirmUpgradeTitle" : "Shop/ConfirmPurchaseTitle"

        Showcase {
            Icon { id: picture; anchors.centerIn: parent; size: 290 }
            BuildingOrUnitIconTemplate { id: gear; anchors.centerIn: parent; size: 300 }
        }
        BodyText { id: purchase; term: popup.isFree ? "Shop/ConfirmFree" : "Shop/ConfirmPurchase" }
        BodyText { id: upgrade; term: "Shop/ConfirmUpgrade" }
        MoneyRewardDisplayTemplate { id: price; visible: !popup.isFree; size: Theme.textTitle }
        TitleText { visible: popup.isFree; term: "Shop/Free"; color: Theme.good }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PrimaryButton { id: confirm; term: "Common/Confirm" }
        }
    }
}
