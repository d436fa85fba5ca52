#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

class GameConfig;
class GameController;
class ISaveGameManager;
class SaveGame;
class VuskImage;
class VuskText;

/// The player's balance of one currency. It can count up or down to a new one.
class MoneyDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    CurrencyType Currency() const;
    /// The number on the screen.
    std::int64_t Value() const { return value; }
    void SetValue(std::int64_t amount);
    /// Where flying pieces of the currency land.
    QQuickItem& Target() const;

protected:
    virtual std::int64_t GetAmount(const SaveGame& saveGame) const;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Start() override;
    void Refresh();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    TEMPLATE_OPTION(QString, currency, "Coins");
    TEMPLATE_FIELD(VuskText*, textValue);
    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_OPTION(bool, isAnimatedIncrease, true);

    std::int64_t value = 0;
    RoutineHandle count;
};

/// All challenge points ever earned, the spent ones too.
class CPDisplay : public MoneyDisplay {
    Q_OBJECT
    QML_ELEMENT

private:
    std::int64_t GetAmount(const SaveGame& saveGame) const override;
};

}  // namespace vusk
