import QtQuick
import QtQuick.Layouts
import Vusk

// A unit's picture, which is only a shadow while it `isLocked`.
Icon {
    property bool isLocked

    color: isLocked ? "black" : "white"
    opacity: isLocked ? 0.22 : 1
}
