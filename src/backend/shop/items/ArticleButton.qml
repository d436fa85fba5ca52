import QtQuick
import QtQuick.Layouts
import Vusk

// The buy button of an article of the store, and what takes its place during and after the purchase.
Item {
    id: root

    required property var row
    readonly property alias button: button
    readonly property alias price: price

    Layout.fillWidth: true
    implicitHeight: button.implicitHeight

    PrimaryButton {
        id: button
        objectName: "buy"
        anchors.fill: parent
        padding: Theme.gap

        TitleText { id: price; visible: markup !== ""; size: Theme.textLarge; color: button.ink }
    }
    Spinner { visible: root.row.isPurchaseInProgress; anchors.centerIn: parent }
    Chip { visible: root.row.isOneTimeAndPurchased; anchors.centerIn: parent; term: "Shop/Purchased"; icon: "check" }
}
