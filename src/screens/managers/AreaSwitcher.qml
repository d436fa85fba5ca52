import QtQuick
import QtQuick.Layouts
import Vusk

// The top row of a manager tab.
ManagerAreaNavigationTemplate {
    id: root

    x: Theme.gap
    width: parent.width - 2 * x

    ButtonLock { button: root.buttonPrevious; interaction: "AreaNavigationLeft" }
    ButtonLock { button: root.buttonNext; interaction: "AreaNavigationRight" }
}
