import QtQuick
import Vusk

// The buttons of the PreviewFades or PreviewLoadingScreens that it lies in.
Column {
    id: menu

    readonly property var preview: parent

    anchors.centerIn: parent
    z: 1
    spacing: Theme.gap

    Repeater {
        model: menu.preview.labels

        SecondaryButton {
            required property string modelData
            required property int index

            text: modelData
            onClicked: menu.preview.choose(index)
        }
    }
}
