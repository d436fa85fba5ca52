import QtQuick
import QtQuick.Layouts
import Vusk

AvatarIdFinder {
    anchors.fill: parent
    inputName: input
    buttonFind: find

    Card {
        width: parent.width

        TextBox { id: input; implicitHeight: 140 }
        PrimaryButton { id: find; implicitHeight: 140; textSize: Theme.textBody; text: "Find" }
    }
}
