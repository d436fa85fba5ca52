import QtQuick
import QtQuick.Layouts
import Vusk

// One sound id a line.
PlayAudioScript {
    implicitWidth: 800
    implicitHeight: column.implicitHeight
    buttonPlay: play
    inputField: clips

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap

        InputField {
            id: clips
            Layout.fillWidth: true
            implicitHeight: 400
            textInput: edit

            Rectangle { anchors.fill: parent; color: Theme.well; radius: Theme.radiusSmall }
            TextEdit {
                id: edit
                anchors.fill: parent
                anchors.margins: Theme.gap
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                color: Theme.ink
            }
        }
        PrimaryButton { id: play; text: "Play" }
    }
}
