#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// Offers to pay in emeralds, or the way to the shop.
/// Placeholder: it has no template and calls nothing back yet.
class PopupPayWithEmeralds : public VuskPopup {
public:
    void SetAmount(std::int64_t /*amount*/) {}
    void SetCallback(std::function<void()> /*buy*/, std::function<void()> /*goToShop*/,
                     std::function<void()> /*cancel*/) {}
};

}  // namespace vusk
