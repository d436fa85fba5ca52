import QtQuick.Layouts
import Vusk

PopupSetUnitName {
    widget: input

    DialogCard {
        title: "Naming/UnitTitle"
        icon: "radio-handheld"
        closable: true

        WidgetSetUnitName {
            id: input
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight
            inputField: form.field
            buttonRandomize: form.propose
            buttonConfirm: form.confirm
            textRule: form.rule

            NameForm { id: form }
        }
    }
}
