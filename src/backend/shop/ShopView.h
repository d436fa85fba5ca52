#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace vusk {

/// The shop screen.
/// Placeholder: there is none in the scene yet.
class ShopView : public Behaviour {
public:
    void SetPurchaseInProgress(bool /*value*/, const std::string& /*itemId*/) {}
    void OnPurchaseCompleted(bool /*success*/, const std::string& /*itemId*/) {}
    void ChangeToEmeraldsTab() {}
};

}  // namespace vusk
