import QtQuick
import Vusk

PlaceAreasPreviewPins {
    // More than a player can own areas.
    Repeater {
        model: 12

        MapPin { visible: false; size: 130; opacity: 0.8 }
    }
}
