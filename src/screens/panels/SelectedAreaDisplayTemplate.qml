import QtQuick
import Vusk

SelectedAreaDisplay {
    implicitWidth: caption.width
    implicitHeight: caption.height
    selectedAreaText: caption
    selectedAreaCanvasGroup: caption

    Chip {
        id: caption

        objectName: "areaCaption"
        width: Math.min(implicitWidth, 680)
        opacity: 0
        size: Theme.textLarge
        fill: Theme.ink
        icon: "map-marker"
    }
}
