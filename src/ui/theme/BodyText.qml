import QtQuick
import QtQuick.Layouts
import Vusk

// A centred paragraph.
GameText {
    Layout.fillWidth: true
    wraps: true
    weight: Font.Medium
    horizontalAlignment: Text.AlignHCenter
}
