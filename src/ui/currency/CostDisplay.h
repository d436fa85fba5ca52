#pragma once

#include "state/economy/CurrencyType.h"
#include "ui/currency/IconWithAmount.h"

namespace vusk {

class GameConfig;
class GameController;

/// An amount of one currency in its short form, coloured by whether the player could pay it.
class CostDisplay : public IconWithAmount {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currency READ CurrencyName WRITE AssignCurrency)

public:
    CurrencyType Currency() const { return currencyType; }
    void SetCurrency(CurrencyType value);
    void SetIsIconEnabled(bool value);

    void UpdateUI() override;

private:
    void Start() override { ShowCurrencyIcon(); }
    void ShowCurrencyIcon();
    QString CurrencyName() const;
    void AssignCurrency(const QString& name);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    TEMPLATE_OPTION(QColor, colorCanAfford, Qt::green);
    TEMPLATE_OPTION(QColor, colorCanNotAfford, Qt::red);

    CurrencyType currencyType = CurrencyType::Coins;
};

}  // namespace vusk
