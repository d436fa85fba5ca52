import QtQuick.Layouts
import Vusk

PopupSetBuildingName {
    widget: input

    DialogCard {
        title: "Naming/BuildingTitle"
        icon: "home"
        closable: true

        WidgetSetBuildingName {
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
