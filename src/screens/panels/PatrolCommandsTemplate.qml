import QtQuick
import Vusk

PatrolCommands {
    id: root

    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    buttonAcceptCommand: accept
    buttonCancelCommand: cancel

    Sheet {
        visible: !root.areButtonsHidden
        padding: Theme.gap

        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PrimaryButton { id: accept; term: "MainView/StartPatrol"; icon: "check" }
        }
    }
}
