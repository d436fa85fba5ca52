import QtQuick
import QtQuick.Layouts
import Vusk

OperationBriefingUnits {
    id: root

    component SlotRow: RowLayout {
        readonly property list<OperationBriefingUnit> slots: [first, second, third]

        Layout.alignment: Qt.AlignCenter
        Layout.fillWidth: false
        spacing: Theme.gapSmall

        OperationBriefingUnitTemplate { id: first }
        OperationBriefingUnitTemplate { id: second }
        OperationBriefingUnitTemplate { id: third }
    }

    Layout.fillWidth: true
    implicitHeight: rows.implicitHeight
    briefingRows: [top, middle, bottom]
    briefingUnits: [top, middle, bottom].reduce((all, row) => all.concat(Array.from(row.slots)), [])

    ColumnLayout {
        id: rows
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapSmall

        SlotRow { id: top }
        SlotRow { id: middle }
        SlotRow { id: bottom }
    }
}
