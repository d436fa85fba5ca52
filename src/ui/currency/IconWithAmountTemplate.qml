import QtQuick
import QtQuick.Layouts
import Vusk

IconWithAmount {
    id: root

    property int size: Theme.textLarge
    // The picture until its class chooses another.
    property string initialSprite

    Layout.alignment: Qt.AlignCenter
    icon: face.picture
    color: Theme.ink
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    AmountFace { id: face; source: root; size: root.size; picture.sprite: root.initialSprite }
}
