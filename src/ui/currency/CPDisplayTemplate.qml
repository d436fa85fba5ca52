import QtQuick
import Vusk

CPDisplay {
    currency: "CP"
    textValue: face.number
    icon: face.picture
    implicitWidth: 300
    implicitHeight: 88

    CounterFace { id: face }
}
