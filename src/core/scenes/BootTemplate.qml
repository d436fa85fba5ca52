import QtQuick
import Vusk

// The scenes that it loads are listed in GameScenes.cpp.
MultiSceneController {
    anchors.fill: parent
    initialTransitionMode: MultiSceneController.FadeOut

    VuskTitleLoadingScreenTemplate { backdrop: "loading/fire_brigade"; tip: "Loading/TipStations" }
    VuskTitleLoadingScreenTemplate { backdrop: "loading/night_patrol"; tip: "Loading/TipPatrols" }
    VuskTitleLoadingScreenTemplate { backdrop: "loading/rescue_flight"; tip: "Loading/TipAway" }
    FadeCanvasTemplate {}
}
