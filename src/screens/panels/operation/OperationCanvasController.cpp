/*
 * Opens one of three operation panels and closes it again. The controller finds the canvas on
 * demand, announces the change through its events and remembers the type last shown, so that
 * Dismiss needs no argument. The canvas maps a type to its panel.
 */
#include "screens/panels/operation/OperationCanvasController.h"

#include "core/hub/GameController.h"
#include "foundation/util/ItemExtensions.h"
#include "screens/main/MainView.h"
#include "screens/panels/operation/OperationCommands.h"
#include "tutorial/TutorialTasks.h"

namespace vusk {

using enum OperationCommandsType;

// Tells each panel its type before anything is shown, then hides it until ShowOpCommands asks for
// it.
void OperationCanvas::Awake() {
    for (const OperationCommandsType type : {Basic, ProgOp, Tutorial}) {
        PanelOf(type).SetOpCommandsType(type);
        PanelOf(type).SetActive(false);
    }
}

bool OperationCanvas::IsCommandsVisible() const {
    return opCommandsBasic->IsActiveAndEnabled() || progressionOpCommands->IsActiveAndEnabled() ||
           tutorialOpCommands->IsActiveAndEnabled();
}

OperationCommands* OperationCanvas::ShowOpCommands(OperationCommandsType type) {
    PanelOf(type).Show();
    return &PanelOf(type);
}

void OperationCanvas::Dismiss(OperationCommandsType type) {
    PanelOf(type).Dismiss();
}

OperationCommands& OperationCanvas::PanelOf(OperationCommandsType type) const {
    if (type == Tutorial) return *tutorialOpCommands;
    return type == ProgOp ? *progressionOpCommands : *opCommandsBasic;
}

void OperationCanvasController::Initialize() {
    gameController->OnAllScenesLoaded.Subscribe(this, [this] {
        MainView::OnOpenShopFromScript().Subscribe(
            this, &OperationCanvasController::OnOpenShopFromScript);
    });
}

// Listeners of OnShowOpCommands run before the panel appears. Without a canvas, nothing is
// announced and the remembered type stays.
OperationCommands* OperationCanvasController::ShowOpCommands(OperationCommandsType commandType) {
    if (!Canvas()) return nullptr;
    OnShowOpCommands();
    OperationCommands* panel = Canvas()->ShowOpCommands(commandType);
    lastShownCommandType = commandType;
    return panel;
}

// The event and the tutorial task fire even if no panel is open, which is why OnOpenShopFromScript
// checks visibility first.
void OperationCanvasController::Dismiss() {
    OnHideOpCommands();
    if (Canvas()) Canvas()->Dismiss(lastShownCommandType);
    TutorialTasks::Complete(Tutorial3Task::_4_CloseSecondOpPopup);
}

OperationCanvas* OperationCanvasController::Canvas() {
    return VuskExtensions::FindIfNull(operationCanvas, Inactive::Include);
}

void OperationCanvasController::OnOpenShopFromScript() {
    if (Canvas() && Canvas()->IsCommandsVisible()) Dismiss();
}

}  // namespace vusk

#include "moc_OperationCanvasController.cpp"
