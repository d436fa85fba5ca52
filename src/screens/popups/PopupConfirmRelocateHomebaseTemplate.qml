import Vusk

PopupConfirmRelocateHomebase {
    buttonConfirm: confirm
    buttonCancel: cancel

    DialogCard {
        title: "Gear/RelocateHomebaseTitle"
        icon: "home-map-marker"

        BodyText { term: "Gear/RelocateHomebaseText" }
        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PrimaryButton { id: confirm; term: "Gear/Relocate" }
        }
    }
}
