import QtQuick
import Vusk

OperationCanvas {
    anchors.fill: parent
    opCommandsBasic: basic
    progressionOpCommands: progression
    tutorialOpCommands: tutorial

    OperationCommandsTemplate { id: basic }
    OperationCommandsTemplate { id: progression }
    OperationCommandsTemplate { id: tutorial }
}
