import QtQuick
import QtQuick.Layouts
import Vusk

LanguageSettings {
    hasAnimator: true
    buttonBack: page.backButton
    transformContent: languages
    rowTemplate: LanguageSettingsItem {
        Layout.fillWidth: true
        implicitHeight: 170
        textName: name
        goIsSelected: mark

        Slab {
            anchors.fill: parent
            lip: 8
            border.width: mark.visible ? 6 : 0
            border.color: Theme.good

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin

                GameText { id: name; Layout.fillWidth: true; size: Theme.textLarge }
                Icon { id: mark; name: "check-circle"; size: 88; color: Theme.good }
            }
        }
    }

    Page {
        id: page
        title: "Settings/Language"

        ScrollList {
            anchors.fill: parent

            ColumnLayout { id: languages; spacing: Theme.gap }
            BodyText { term: "Settings/LanguageHint"; color: Theme.inkSoft; size: Theme.textSmall }
        }
    }
}
