#pragma once

#include <memory>
#include <vector>

namespace vusk {

struct UnplacedPurchase;

/// Placeholder: it sells nothing and finds no purchases yet.
class ShopController {
public:
    std::vector<std::shared_ptr<UnplacedPurchase>> FindUnplacedPurchases(int /*playArea*/) const {
        return {};
    }
};

}  // namespace vusk
