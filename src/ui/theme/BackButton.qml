import Vusk

// Leaves a screen; the back key clicks it too.
RoundButton {
    icon: "arrow-left"
    isBackButton: true
}
