import QtQuick
import QtQuick.Layouts
import Vusk

// The whole row is the button. It ends in a switch, or in the symbol `hint` of what a tap does.
MainSettingsElement {
    id: root

    property alias term: row.term
    property alias icon: row.icon
    property alias valueTerm: value.term
    property bool isSwitch: false
    property string hint: "chevron-right"

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    textName: row.titleText
    vuskButton: button
    spriteSwap: swap

    VuskButton {
        id: button
        anchors.fill: parent
        label: value
        targetGraphic: end

        Rectangle {
            visible: button.pressed
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.well
        }
        ListRow {
            id: row
            anchors.fill: parent
            spacing: Theme.gapSmall

            GameText { id: value; color: Theme.inkSoft; weight: Font.Medium }
            Icon {
                id: end
                size: root.isSwitch ? 128 : 56
                name: root.isSwitch ? "" : root.hint
                color: root.isSwitch ? "white" : Theme.inkSoft
            }
        }
    }
    VuskButtonSpriteSwap {
        id: swap
        vuskButton: button
        sprites: ["settings/switch_on", "settings/switch_off"]
    }
}
