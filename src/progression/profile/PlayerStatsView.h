#pragma once

#include "progression/profile/PlayerProfileStat.h"
#include "progression/profile/ProfileSubView.h"

namespace vusk {

class ISaveGameManager;
class VuskImage;
class VuskText;

/// One statistic on the profile. On another player's profile the own value stands under it.
class PlayerStatsDisplay : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    PlayerProfileStat Stat() const { return stat; }
    void SetStat(PlayerProfileStat value);
    /// In display units.
    void SetValues(std::int64_t value, std::optional<std::int64_t> ownValue);

private:
    void UpdateUI();
    std::string UnitSuffix() const;

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    TEMPLATE_FIELD(VuskImage*, imageIcon);
    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(VuskText*, textValue);
    TEMPLATE_FIELD(VuskText*, textOwnValue);

    PlayerProfileStat stat{};
    std::int64_t statValue = 0;
    std::optional<std::int64_t> compareValue;
};

/// The profile's page of statistics. The rows are made when it is first seen.
class PlayerStatsView : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A stored value in whole kilometres or miles, their squares, or as a count.
    static std::int64_t DisplayValue(PlayerProfileStat stat, double stored, bool isMetric);

    ProfileViewState ViewState() const override { return ProfileViewState::PlayerStats; }
    void UpdateUI() override;

private:
    void CreateRows();

    Inject<ISaveGameManager> saveGameManager;
    TEMPLATE_FIELD(QQmlComponent*, rowTemplate);
    TEMPLATE_FIELD(QQuickItem*, content);
    TEMPLATE_FIELD(VuskText*, textDebug);

    std::vector<PlayerStatsDisplay*> rows;
};

}  // namespace vusk
