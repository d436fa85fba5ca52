import QtQuick
import Vusk

GiftBorderMarker {
    width: Theme.touch
    height: Theme.touch
    beak: pin.beak

    MarkerPin {
        id: pin
        color: "#D9C2FF"
        icon.sprite: "world/gift_box"
    }
}
