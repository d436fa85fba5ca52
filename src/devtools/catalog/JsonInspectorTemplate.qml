import QtQuick
import QtQuick.Layouts
import Vusk

// An operations table pasted as JSON, and the button that logs it.
JsonInspector {
    anchors.fill: parent
    buttonImport: importOps
    inputField: table

    Rectangle { anchors.fill: parent; color: Theme.paper }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        GameText { text: "Operations table (JSON)"; size: Theme.textLarge }
        InputField {
            id: table
            Layout.fillWidth: true
            Layout.fillHeight: true
            textInput: edit

            Rectangle { anchors.fill: parent; color: Theme.well; radius: Theme.radiusSmall }
            TextEdit {
                id: edit
                anchors.fill: parent
                anchors.margins: Theme.gap
                wrapMode: TextEdit.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                color: Theme.ink
            }
        }
        PrimaryButton { id: importOps; text: "Import" }
    }
}
