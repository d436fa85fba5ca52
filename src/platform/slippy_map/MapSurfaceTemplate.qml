import QtQuick
import Vusk

MapSurface {
    anchors.fill: parent
}
