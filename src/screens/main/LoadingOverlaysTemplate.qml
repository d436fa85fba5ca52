import QtQuick
import Vusk

LoadingOverlays {
    anchors.fill: parent
    z: -1  // The hint of a new session lies on top.
    defaultLoadingScreen: timeCheck
    checkSessionLoadingScreen: loginCheck
    newSessionLoadingScreen: newSession

    VuskIngameLoadingScreenTemplate { id: timeCheck; visible: false }
    VuskIngameLoadingScreenTemplate { id: loginCheck; visible: false }
    VuskIngameLoadingScreenTemplate { id: newSession; visible: false }
}
