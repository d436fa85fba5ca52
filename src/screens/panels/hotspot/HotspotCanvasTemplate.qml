import QtQuick
import Vusk

HotspotCanvas {
    anchors.fill: parent
    hotspotCommands: panel

    HotspotCommandsTemplate { id: panel }
}
