import QtQuick
import Vusk

BuildingBorderMarker {
    width: Theme.touch
    height: Theme.touch
    beak: pin.beak
    spriteImage: pin.icon

    MarkerPin { id: pin }
}
