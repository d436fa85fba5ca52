import QtQuick
import Vusk

PlaceAreasCommands {
    locaParamsPlaceArea: instruction

    InstructionLine { id: instruction; term: "MainView/PlaceArea" }
}
