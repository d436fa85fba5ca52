import QtQuick
import Vusk

// Draws a VuskText. One line shrinks to fit its width; with `wraps` it breaks into lines instead.
Text {
    required property VuskText source
    property bool wraps: false
    readonly property bool isStyled: /[<&]/.test(source.markup)

    textFormat: isStyled ? Text.StyledText : Text.PlainText
    text: isStyled ? source.styled(source.markup, font.pixelSize) : source.markup
    color: source.color
    font.family: Theme.font
    font.pixelSize: Theme.textBody
    font.weight: Font.Bold
    verticalAlignment: Text.AlignVCenter
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    fontSizeMode: wraps ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: font.pixelSize * 0.6
    elide: wraps || isStyled ? Text.ElideNone : Text.ElideRight
}
