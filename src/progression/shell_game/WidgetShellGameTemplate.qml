import QtQuick
import QtQuick.Layouts
import Vusk

// The three cards side by side. Once a shuffle begins, the class places them.
WidgetShellGame {
    id: root

    readonly property real gap: (width - 3 * first.width) / 2

    cards: [first, second, third]
    Layout.fillWidth: true
    implicitHeight: first.height + 70

    ShellGameCardTemplate { id: first; objectName: "card0"; x: 0 }
    ShellGameCardTemplate { id: second; objectName: "card1"; x: first.width + root.gap }
    ShellGameCardTemplate { id: third; objectName: "card2"; x: 2 * (first.width + root.gap) }
}
