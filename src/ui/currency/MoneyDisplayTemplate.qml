import QtQuick
import Vusk

// Name its `currency` ("Coins", "EMeralds", "T1").
MoneyDisplay {
    textValue: face.number
    icon: face.picture
    implicitWidth: 300
    implicitHeight: 88

    CounterFace { id: face }
}
