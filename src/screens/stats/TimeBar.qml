import QtQuick
import Vusk

// The bar that counts a construction or an upgrade down.
Bar {
    implicitHeight: 64
    color: Theme.gold
    visible: false
}
