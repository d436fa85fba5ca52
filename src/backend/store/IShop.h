#pragma once

#include <string>
#include <vector>

namespace vusk {

struct Item {
    std::string id;
};

/// The backend's catalog and store.
/// Placeholder: it loads no store yet.
class IShop {
public:
    void Initialize() {}
    std::vector<Item> GetStoreItems(const std::string& /*storeId*/) const { return {}; }
};

}  // namespace vusk
