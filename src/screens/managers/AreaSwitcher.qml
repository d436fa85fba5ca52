import QtQuick
import QtQuick.Layouts
import Vusk

// The top row of a manager tab.
ManagerAreaNavigationTemplate {
    id: root

    x: Theme.gap
    width: parent.width - 2 * x

    ButtonLock { button: root.previousButton; interaction: "AreaNavigationLeft" }
    ButtonLock { button: root.nextButton; interaction: "AreaNavigationRight" }
}
