import QtQuick
import QtQuick.Layouts
import Vusk

// A button with a `term`, the sprite of a `currency` and the price that its class sets.
VuskButtonWithCost {
    id: root

    property string term
    property alias currency: picture.sprite
    property alias color: face.color

    Layout.fillWidth: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    label: face.label
    targetGraphic: face
    textCost: price

    ButtonFace {
        id: face
        button: root
        label.term: root.term

        Icon { id: picture }
        GameText { id: price; size: Theme.textLarge; weight: Font.ExtraBold; color: face.ink }
    }
}
