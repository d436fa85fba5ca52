import QtQuick
import QtQuick.Layouts
import Vusk

// Name its `currency` ("Coins", "EMeralds", "T1"), or let its class set that.
CostDisplay {
    id: root

    property int size: Theme.textLarge
    // A price turns red when the player cannot pay it; a reward does not.
    property bool isPrice: true
    property color textColor: Theme.ink

    Layout.alignment: Qt.AlignCenter
    icon: face.picture
    color: textColor
    colorCanAfford: textColor
    colorCanNotAfford: isPrice ? Theme.danger : textColor
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    AmountFace { id: face; source: root; size: root.size }
}
