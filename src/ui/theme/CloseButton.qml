import Vusk

// Closes a dialog or a sheet; the back key clicks it too.
RoundButton {
    icon: "close"
    color: Theme.danger
    isBackButton: true
}
