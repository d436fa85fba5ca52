import Vusk

PopupDiskSpaceLow {
    buttonConfirm: confirm

    DialogCard {
        title: "Dialogs/DiskSpaceTitle"
        sprite: "world/warning"
        accent: Theme.rescue

        BodyText { term: "Dialogs/DiskSpaceText" }
        PrimaryButton { id: confirm; term: "Common/OK"; isBackButton: true }
    }
}
