import QtQuick
import QtQuick.Layouts
import Vusk

TicketsCostsDisplay {
    id: root

    property int size: Theme.textBody

    Layout.alignment: Qt.AlignCenter
    implicitWidth: row.width
    implicitHeight: Math.round(size * 1.45)

    Row {
        id: row

        spacing: root.size * 0.45

        CostDisplayTemplate { currency: "T1"; size: root.size; visible: false }
        CostDisplayTemplate { currency: "T2"; size: root.size; visible: false }
        CostDisplayTemplate { currency: "T3"; size: root.size; visible: false }
        CostDisplayTemplate { currency: "T4"; size: root.size; visible: false }
    }
}
