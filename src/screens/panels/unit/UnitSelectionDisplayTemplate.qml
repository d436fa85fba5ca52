import QtQuick
import QtQuick.Layouts
import Vusk

UnitSelectionDisplay {
    default property alias content: face.content

    Layout.fillWidth: true
    implicitHeight: 176
    textSelectionName: face.name
    textSelectionDescription: face.description
    frame: face.frame
    icon: face.frame.picture
    buttonSetUnitName: face.renameButton

    SelectionFace { id: face }
}
