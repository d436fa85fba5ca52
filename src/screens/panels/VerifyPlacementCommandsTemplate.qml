import QtQuick
import QtQuick.Layouts
import Vusk

VerifyPlacementCommands {
    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    buttonAccept: accept
    buttonCancel: cancel

    Sheet {
        padding: Theme.gap

        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PrimaryButton { id: accept; term: "Common/Confirm"; icon: "check" }
        }
    }
}
