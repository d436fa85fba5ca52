#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "screens/panels/operation/OperationCommandsComponent.h"

namespace vusk {

class GameController;
class OperationCommands;

/// Holds the three operation panels.
class OperationCanvas : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsCommandsVisible() const;
    OperationCommands* ShowOpCommands(OperationCommandsType type);
    void Dismiss(OperationCommandsType type);

private:
    void Awake() override;
    OperationCommands& PanelOf(OperationCommandsType type) const;

    TEMPLATE_FIELD(OperationCommands*, opCommandsBasic);
    TEMPLATE_FIELD(OperationCommands*, progressionOpCommands);
    TEMPLATE_FIELD(OperationCommands*, tutorialOpCommands);
};

/// Opens and closes the operation panels. Every way of closing one leads through here.
class OperationCanvasController : public Owner {
public:
    void Initialize();
    /// Null while the panels are not loaded.
    OperationCommands* ShowOpCommands(OperationCommandsType commandType);
    void Dismiss();

    Event<> OnShowOpCommands;
    Event<> OnHideOpCommands;

private:
    OperationCanvas* Canvas();
    void OnOpenShopFromScript();

    Inject<GameController> gameController;
    Handle<OperationCanvas> operationCanvas;
    OperationCommandsType lastShownCommandType = OperationCommandsType::Basic;
};

}  // namespace vusk
