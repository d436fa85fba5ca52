import QtQuick
import Vusk

// One line of small, quiet text.
GameText {
    size: Theme.textSmall
    weight: Font.DemiBold
    color: Theme.inkSoft
}
