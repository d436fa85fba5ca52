import QtQuick
import QtQuick.Layouts
import Vusk

PopupConfirmRelocateBuilding {
    buttonBack: back
    buttonConfirm: confirm
    imageBuilding: picture
    rectCostContainer: priceBlock
    costsDisplay: price

    DialogCard {
        title: "Gear/RelocateBuildingTitle"

        Icon { id: picture; size: 300 }
        BodyText { term: "Gear/RelocateBuildingText" }
        ColumnLayout {
            id: priceBlock
            spacing: Theme.gapSmall

            BodyText { term: "Gear/RelocatePrice"; color: Theme.inkSoft }
            MoneyRewardDisplayTemplate { id: price; isPrice: true; size: Theme.textTitle }
        }
        ButtonRow {
            SecondaryButton { id: back; term: "Common/Back"; isBackButton: true }
            PrimaryButton { id: confirm; term: "Gear/Relocate" }
        }
    }
}
