/*
 * Fills the list with the operations of the selected area. A refresh first returns the entries to
 * the pool and then takes one for each matching operation, so usedCount ends as the number shown.
 * Without a save game it stays 0 and the list counts as empty.
 */
#include "screens/managers/operations/ManagerContentOperations.h"

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "platform/toolkit/Stage.h"
#include "screens/managers/operations/OperationsManagerOp.h"
#include "state/SaveGame.h"
#include "state/records/PlayerOperation.h"

namespace vusk {

void ManagerContentOperations::OnUpdateUIArea() {
    AbstractManagerContent::OnUpdateUIArea();
    AllItemsToPool();
    if (const auto& saveGame = gameController->GetSaveGame())
        for (const auto& op : saveGame->operations)
            if (playAreasController->IsSamePlayArea(op->playArea, SelectedPlayArea()))
                InstantiatePooled()->SetPlayerOperation(op);
    Publish(isEmpty, usedCount == 0);
}

void ManagerContentOperations::AllItemsToPool() {
    for (OperationsManagerOp* item : items) {
        item->SetActive(false);
        // Drops the entry's share of the operation, so that the pool does not keep it alive.
        item->SetPlayerOperation(nullptr);
    }
    usedCount = 0;
}

OperationsManagerOp* ManagerContentOperations::InstantiatePooled() {
    // With 3 entries of which 2 are used, items[2] is taken; only when all 3 are used is a fourth
    // created.
    if (usedCount == items.size())
        items.push_back(Stage::Create<OperationsManagerOp>(*entryTemplate, *transformContentOps));
    OperationsManagerOp* item = items[usedCount++];
    item->SetActive(true);
    return item;
}

}  // namespace vusk

#include "moc_ManagerContentOperations.cpp"
