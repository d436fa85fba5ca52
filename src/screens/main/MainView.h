#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace vusk {

enum class HowShopWasEntered;
enum class ShopItemCategory;

/// The map screen.
/// Placeholder: there is none in the scene yet.
class MainView : public Behaviour {
public:
    void OpenShop(ShopItemCategory /*category*/, HowShopWasEntered /*howShopWasEntered*/) {}
    bool IsInSubmenu() const { return false; }

    Event<bool> OnSetTransparentForLoading;
};

}  // namespace vusk
