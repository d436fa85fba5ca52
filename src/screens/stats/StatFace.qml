import QtQuick
import Vusk

// A figure on a pale plate: a symbol, and a `value` with its `unit` over a `caption`.
Rectangle {
    id: root

    property alias icon: symbol.name
    property alias caption: captionText.term
    readonly property alias value: valueText
    readonly property alias unit: unitText

    anchors.fill: parent
    radius: Theme.radiusSmall
    color: Theme.well

    Icon { id: symbol; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 56; color: Theme.inkSoft }
    GameText { id: valueText; x: 82; y: root.height / 2 - 46; weight: Font.ExtraBold }
    CaptionText { id: unitText; anchors { left: valueText.right; leftMargin: 6; bottom: valueText.bottom; bottomMargin: 3 } size: 28 }
    CaptionText { id: captionText; x: valueText.x; anchors.top: valueText.bottom; width: root.width - x - 10; size: 28 }
}
