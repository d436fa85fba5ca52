import QtQuick
import QtQuick.Layouts
import Vusk

// A line to type into, with the term `placeholder` in it while it is empty.
InputField {
    id: root

    property alias placeholder: hint.term
    property alias text: input.text

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: Theme.touch
    textInput: input

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.well
        border.width: 4
        border.color: input.activeFocus ? Theme.accent : Theme.line
    }

    GameText {
        id: hint
        anchors.fill: input
        anchors.leftMargin: Theme.gap
        visible: input.text === ""
        weight: Font.Medium
        color: Theme.inkSoft
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.rightMargin: Theme.gap
        leftPadding: Theme.gap
        clip: true
        color: Theme.ink
        selectionColor: Theme.accent
        selectByMouse: true
        font.family: Theme.font
        font.pixelSize: Theme.textLarge
        font.weight: Font.DemiBold
        verticalAlignment: Text.AlignVCenter
        onTextChanged: root.reportChange()
        onAccepted: root.reportSubmit()
    }
}
