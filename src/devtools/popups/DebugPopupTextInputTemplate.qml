import QtQuick
import QtQuick.Layouts
import Vusk

DebugPopupTextInput {
    buttonAccept: accept
    buttonCancel: cancel
    inputField: field

    TapBlocker {}
    Rectangle { anchors.fill: parent; color: Theme.dim }

    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        padding: Theme.margin
        spacing: Theme.gap

        GameText { text: "Text"; size: Theme.textLarge }
        TextBox { id: field }
        ButtonRow {
            SecondaryButton { id: cancel; text: "Cancel"; isBackButton: true }
            PrimaryButton { id: accept; text: "OK" }
        }
    }
}
