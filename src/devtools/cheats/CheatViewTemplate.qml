import QtQuick
import QtQuick.Layouts
import Vusk

CheatView {
    id: root

    component CheatButton: ChunkyButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        textSize: Theme.textSmall
        color: Theme.paper
    }
    component Tab: SecondaryButton {
        property bool isSelected

        color: isSelected ? Theme.ink : Theme.paper
        ink: isSelected ? Theme.paper : Theme.ink
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        textSize: Theme.textSmall
    }

    nodeName: "Cheat Menu"
    layout: controls
    buttonBack: page.backButton
    debugGraph: graph
    inputPlayerName: nameField
    buttonSubmitPlayerName: submitName
    popupTextInput: textPopup
    popupLeagueTest: leaguePopup
    tabButtons: [tabAll, tab1, tab2, tab3, tab4, tab5]

    buttonTemplate: CheatButton {}
    dropdownTemplate: VuskDropdownWithButton {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        vuskButton: go
        vuskDropdown: choice

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Dropdown { id: choice; Layout.preferredWidth: 1 }
            CheatButton { id: go; Layout.fillHeight: true }
        }
    }
    filterDropdownTemplate: VuskInputFieldDropdownWithButton {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        implicitHeight: 2 * Theme.touch + Theme.gapSmall
        vuskButton: act
        vuskDropdown: options
        inputField: filter

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: Theme.gapSmall
            columnSpacing: Theme.gapSmall

            Dropdown { id: options; Layout.columnSpan: 2 }
            TextBox { id: filter; Layout.preferredWidth: 1; placeholder: "MainView/CheatsFilter" }
            CheatButton { id: act; Layout.fillHeight: true }
        }
    }

    Page {
        id: page
        title: "MainView/Cheats"
        accent: Theme.ink

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            GridLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.gapSmall
                columns: 3
                rowSpacing: Theme.gapSmall
                columnSpacing: Theme.gapSmall

                Tab { id: tabAll; isSelected: true }
                Tab { id: tab1 }
                Tab { id: tab2 }
                Tab { id: tab3 }
                Tab { id: tab4 }
                Tab { id: tab5 }
            }

            ScrollList {
                GridLayout {
                    id: controls
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: Theme.gapSmall
                    columnSpacing: Theme.gapSmall
                }

                RowLayout {
                    spacing: Theme.gapSmall

                    TextBox { id: nameField }
                    CheatButton { id: submitName; text: "Submit" }
                }
                Item { id: graph; implicitHeight: 200 }
            }
        }
    }

    DebugPopupTextInputTemplate { id: textPopup; anchors.fill: parent }
    DebugPopupLeagueTestTemplate { id: leaguePopup; anchors.fill: parent }
}
