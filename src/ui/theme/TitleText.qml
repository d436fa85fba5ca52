import QtQuick
import QtQuick.Layouts
import Vusk

// A centred heading.
GameText {
    Layout.fillWidth: true
    size: Theme.textTitle
    weight: Font.ExtraBold
    horizontalAlignment: Text.AlignHCenter
}
