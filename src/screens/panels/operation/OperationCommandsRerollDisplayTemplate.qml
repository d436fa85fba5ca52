import QtQuick
import QtQuick.Layouts
import Vusk

OperationCommandsRerollDisplay {
    implicitWidth: swap.width
    implicitHeight: swap.height
    rectContentReroll: swap
    buttonReroll: swap
    goRerollIconEM: emerald
    goOverlayConfirmReroll: question
    buttonConfirmRerollWithEM: paid
    buttonConfirmRerollForFree: free

    ChunkyButton {
        id: swap
        color: Theme.paper
        radius: Theme.touch / 2
        padding: 36
        icon: "refresh"
        term: "Common/Swap"
        textSize: Theme.textBody

        Icon { id: emerald; sprite: "currencies/emeralds"; size: 56 }
    }
    Bubble {
        id: question
        x: swap.width / 2
        tipX: parent.x + x

        BodyText { term: "OperationPanel/RerollQuestion" }
        VuskButtonWithCost {
            id: paid
            Layout.fillWidth: true
            implicitHeight: price.implicitHeight
            textCost: price.label

            ButtonFace { id: price; button: paid; color: Theme.good; sprite: "currencies/emeralds" }
        }
        PrimaryButton { id: free; term: "OperationPanel/Free" }
    }
}
