#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class ISaveGameManager;
class SaveGame;
class ShopController;
struct UnplacedPurchase;

/// Tells which of the purchases that wait to be placed in a play area are buildings.
class InventoryController : public Owner {
public:
    void Initialize();

    std::vector<std::shared_ptr<UnplacedPurchase>> FindUnplacedBuildings(int playArea) const;

private:
    Inject<ISaveGameManager> saveGameManager;
    Inject<ShopController> shopController;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
