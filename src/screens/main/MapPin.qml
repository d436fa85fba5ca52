import QtQuick
import Vusk

// A pin that marks a place on the map. Its transform origin is its tip.
Icon {
    size: 170
    transformOrigin: Item.Bottom
    sprite: "world/pin"
}
