#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class OperationsController;
struct PlayerOperation;

/// Which of the three operation panels: for ordinary operations, for the progression operation and
/// all others during the main tutorial, or for a tutorial's own.
enum class OperationCommandsType { Basic, ProgOp, Tutorial };

/// A widget that shows one operation, and redraws when it gets one and when the work on that starts
/// or finishes.
class OperationCommandsComponent : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    const std::shared_ptr<PlayerOperation>& GetPlayerOperation() const { return playerOperation; }
    /// May be null.
    void SetPlayerOperation(std::shared_ptr<PlayerOperation> value);
    virtual void UpdateUI() = 0;

protected:
    virtual void OnInitialize() {}
    /// Calls `refresh` now and then at that interval, for as long as the widget stays active.
    void RefreshEvery(double seconds, std::function<void()> refresh);

    Inject<OperationsController> operationsController;
    std::shared_ptr<PlayerOperation> playerOperation;

private:
    void Awake() final { OnInitialize(); }
};

}  // namespace vusk
