import QtQuick
import Vusk

// The body of a promotion: a `picture` and the term `text` over its children, with a closing cross.
DialogCard {
    id: root

    property alias picture: showcase.sprite
    property alias text: body.term

    closable: true
    closesItself: false

    Showcase { id: showcase; visible: sprite !== ""; implicitHeight: 420 }
    BodyText { id: body }
}
