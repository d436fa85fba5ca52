import QtQuick
import QtQuick.Layouts
import Vusk

// A line between the rows of a card.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 4
    radius: 2
    color: Theme.well
}
