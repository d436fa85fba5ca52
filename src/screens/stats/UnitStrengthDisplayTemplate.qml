import QtQuick
import QtQuick.Layouts
import Vusk

UnitStrengthDisplay {
    Layout.fillWidth: true
    implicitWidth: 260
    implicitHeight: 112
    textStrength: face.value

    StatFace { id: face; icon: "flash"; caption: "Panels/Strength" }
}
