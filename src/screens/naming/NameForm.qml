import QtQuick
import QtQuick.Layouts
import Vusk

// The look of a naming widget. `proposeIcon` is the symbol on the button that proposes a name.
ColumnLayout {
    property alias proposeIcon: propose.icon
    readonly property alias field: field
    readonly property alias propose: propose
    readonly property alias rule: rule
    readonly property alias confirm: confirm

    width: parent.width
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gapSmall

        TextBox { id: field; placeholder: "Naming/Placeholder" }
        RoundButton { id: propose; objectName: "proposeName"; icon: "dice-5"; color: Theme.gold }
    }
    CaptionText { id: rule; Layout.alignment: Qt.AlignHCenter; term: "Naming/Rule" }
    PrimaryButton { id: confirm; term: "Naming/Save" }
}
