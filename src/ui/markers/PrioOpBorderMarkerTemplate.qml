import QtQuick
import Vusk

PrioOpBorderMarker {
    width: Theme.touch
    height: Theme.touch
    beak: pin.beak

    MarkerPin {
        id: pin
        color: "#FF8A80"
        icon.sprite: "world/siren"
    }
}
