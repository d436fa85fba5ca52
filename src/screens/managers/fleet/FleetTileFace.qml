import QtQuick
import QtQuick.Layouts
import Vusk

// The plate of a FleetManagerUnit: its `picture` in a `frame` of the service's colour.
Slab {
    id: root

    required property FleetManagerUnit tile
    readonly property alias frame: frame
    readonly property alias picture: picture

    anchors.fill: parent
    radius: 32
    pressed: tile.pressed
    color: tile.isLocked ? "#D8E2F1" : picture.sprite ? Theme.pale(frame.color) : Theme.paper
    lipColor: tile.isLocked || !picture.sprite ? Theme.line : frame.color
    border { width: tile.isHighlighted ? 12 : tile.isLocked || !picture.sprite ? 0 : 5; color: tile.isHighlighted ? Theme.ink : frame.color }

    // It only carries the colour that the tile gives it.
    Rectangle { id: frame; visible: false; color: Theme.line }
    UnitPicture { id: picture; anchors.centerIn: parent; size: root.width - 36; isLocked: root.tile.isLocked }
}
