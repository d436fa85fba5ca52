import QtQuick
import Vusk

OperationLabelDissolve {
    width: 132
    height: 132
    dissolveCircle: icon
    dissolveRing: ring

    Dissolve {
        id: ring
        anchors.fill: parent
        sprite: "labels/plate"
    }
    Dissolve {
        id: icon
        anchors.centerIn: parent
        width: 70
        height: 70
    }
}
