import QtQuick
import Vusk

WidgetNewMasteryChallenges {
    textCount: badge
    width: badge.implicitWidth
    height: badge.implicitHeight
    opacity: alpha

    Badge { id: badge }
}
