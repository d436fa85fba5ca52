import QtQuick
import Vusk

// The word "Level", and the `number` that a class sets.
Row {
    readonly property alias number: number

    spacing: 12

    GameText { term: "Panels/Level"; weight: Font.ExtraBold }
    GameText { id: number; weight: Font.ExtraBold }
}
