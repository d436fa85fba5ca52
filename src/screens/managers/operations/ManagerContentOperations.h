#pragma once

#include "screens/managers/AbstractManagerContent.h"

namespace vusk {

class OperationsManagerOp;

/// The manager's list of the selected area's operations. Its entries are reused.
class ManagerContentOperations : public AbstractManagerContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnUpdateUIArea() override;

private:
    void OnDisable() override { AllItemsToPool(); }

    void AllItemsToPool();
    OperationsManagerOp* InstantiatePooled();

    TEMPLATE_FIELD(QQuickItem*, transformContentOps);
    TEMPLATE_FIELD(QQmlComponent*, entryTemplate);
    TEMPLATE_STATE(bool, isEmpty);

    /// In the list's order. The first `usedCount` are shown; the rest are the pool.
    std::vector<OperationsManagerOp*> items;
    std::size_t usedCount = 0;
};

}  // namespace vusk
