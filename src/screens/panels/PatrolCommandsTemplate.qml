import QtQuick
import QtQuick.Layouts
import Vusk

PatrolCommands {
    isAnimatedFadeIn: true
    isAnimatedFadeOut: true
    buttonAcceptCommand: accept
    buttonCancelCommand: cancel

    Sheet {
        padding: Theme.gap

        ButtonRow {
            SecondaryButton { id: cancel; term: "Common/Cancel"; isBackButton: true }
            PrimaryButton { id: accept; term: "MainView/StartPatrol"; icon: "check" }
        }
    }
}
