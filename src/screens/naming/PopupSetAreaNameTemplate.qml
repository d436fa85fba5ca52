import QtQuick.Layouts
import Vusk

PopupSetAreaName {
    widget: input

    DialogCard {
        title: "Naming/AreaTitle"
        icon: "map"
        closable: true

        WidgetSetAreaName {
            id: input
            Layout.fillWidth: true
            implicitHeight: form.implicitHeight
            inputField: form.field
            buttonRandomize: form.propose
            buttonConfirm: form.confirm
            textRule: form.rule

            NameForm { id: form; proposeIcon: "undo" }
        }
    }
}
