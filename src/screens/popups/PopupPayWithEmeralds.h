#pragma once

#include "state/economy/Costs.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class GameController;
class MoneyRewardDisplay;
class VuskButton;
class VuskButtonWithCost;

/// Shows what the player lacks, and offers to pay it in emeralds or, when those are what is
/// lacking, the way to the shop. It only reports the choice; the caller pays.
class PopupPayWithEmeralds : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PaymentState { PayWithEmeralds, GoToShop };

    /// The emeralds to pay.
    void SetAmount(std::int64_t value);
    void SetUnaffordableCosts(Costs value);
    /// Each may be empty.
    void SetCallback(std::function<void()> buy, std::function<void()> goToShop,
                     std::function<void()> cancel);

private:
    void Awake() override;
    PaymentState FindState();
    void UpdateUI();
    void OnButtonBuy();
    void OnButtonGoToShop();
    void Answer(const std::function<void()>& callback);

    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskButtonWithCost*, buttonBuy);
    TEMPLATE_FIELD(VuskButton*, buttonGoToShop);
    TEMPLATE_FIELD(VuskButton*, buttonCancel);
    TEMPLATE_FIELD(QQuickItem*, textPayWithEmeralds);
    TEMPLATE_FIELD(QQuickItem*, textGoToShop);
    TEMPLATE_FIELD(MoneyRewardDisplay*, missingCurrenciesDisplay);

    std::int64_t amount = 0;
    std::optional<Costs> unaffordableCosts;
    std::function<void()> callbackBuy;
    std::function<void()> callbackGoToShop;
    std::function<void()> callbackCancel;
};

}  // namespace vusk
