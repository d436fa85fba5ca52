import QtQuick
import QtQuick.Layouts
import Vusk

BuildingSelectionDisplay {
    property alias canRename: face.canRename
    default property alias content: face.content

    Layout.fillWidth: true
    implicitHeight: 176
    textSelectionName: face.name
    textSelectionDescription: face.description
    frame: face.frame
    icon: face.frame.picture
    buttonSetBuildingName: face.renameButton

    SelectionFace { id: face }
}
