import QtQuick
import QtQuick.Layouts
import Vusk

// What stands in the place of an empty list: a `sprite` over a `term`.
ColumnLayout {
    property alias sprite: picture.sprite
    property alias term: line.term

    anchors.centerIn: parent
    width: 760
    spacing: Theme.gap

    Icon { id: picture; size: 240 }
    BodyText { id: line; horizontalAlignment: Text.AlignHCenter }
}
