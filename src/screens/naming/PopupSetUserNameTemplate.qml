import QtQuick.Layouts
import Vusk

PopupSetUserName {
    widget: input

    DialogCard {
        title: "Naming/UserTitle"
        icon: "account"
        closable: true

        WidgetSetUserName {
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
