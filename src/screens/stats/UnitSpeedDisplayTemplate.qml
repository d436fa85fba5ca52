import QtQuick
import QtQuick.Layouts
import Vusk

UnitSpeedDisplay {
    Layout.fillWidth: true
    implicitWidth: 260
    implicitHeight: 112
    textSpeed: face.value
    textSpeedUnits: face.unit

    StatFace { id: face; icon: "speedometer"; caption: "Panels/Speed" }
}
