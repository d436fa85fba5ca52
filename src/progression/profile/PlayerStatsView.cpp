/*
 * Fills the statistics page with one row per configured statistic and converts stored metres and
 * square metres to the units the player sees. UpdateUI picks whose values to show, the local
 * player's or those of the viewed profile, and passes them through DisplayValue to each row. A row
 * gets its statistic once from SetStat and redraws itself when new values arrive. The numbers are
 * converted before they reach it, so it adds only the unit to its title.
 */
#include "progression/profile/PlayerStatsView.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "progression/leagues/PlayerInfo.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

constexpr int MetersPerKm = 1000;
constexpr float MilesPerKm = 0.6213712F;
constexpr double SquareMetersPerSquareKm = 1e6;
constexpr double SquareMilesPerSquareKm = 0.3861;

bool IsDistance(PlayerProfileStat stat) {
    return stat == PlayerProfileStat::DistanceDriven || stat == PlayerProfileStat::DistanceFlown;
}

std::int64_t Rounded(double value) {
    return Math::Truncate<std::int64_t>(Math::Round(value));
}

}  // namespace

void PlayerStatsDisplay::SetStat(PlayerProfileStat value) {
    stat = value;
    UpdateUI();
}

void PlayerStatsDisplay::SetValues(std::int64_t value, std::optional<std::int64_t> ownValue) {
    statValue = value;
    compareValue = ownValue;
    UpdateUI();
}

void PlayerStatsDisplay::UpdateUI() {
    // Without a config the icon and the title stay as they are; the values below are still
    // written.
    if (const PlayerStatConfig* config = gameConfig->playerStatsConfig.Find(stat)) {
        imageIcon->SetSprite(config->icon);
        imageIcon->SetColor(config->colorTintIcon);
        textTitle->SetText(Localization::Translate(config->title) + UnitSuffix());
    }
    textValue->SetText(std::to_string(statValue));
    textOwnValue->SetActive(compareValue.has_value());
    // Written even while the text is hidden; the 0 is then only a filler.
    textOwnValue->SetParameterValue("STAT_VALUE", std::to_string(compareValue.value_or(0)));
}

std::string PlayerStatsDisplay::UnitSuffix() const {
    const PlayerStatsConfig& units = gameConfig->playerStatsConfig;
    const auto suffix = [this](const std::string& metric, const std::string& imperial) {
        return fmt::format(
            " ({})",
            Localization::Translate(gameController->IsMetricDisplayUnits() ? metric : imperial));
    };
    if (IsDistance(stat)) return suffix(units.km, units.mi);
    return stat == PlayerProfileStat::SizeOfPlayArea ? suffix(units.kmSquare, units.miSquare) : "";
}

std::int64_t PlayerStatsView::DisplayValue(PlayerProfileStat stat, double stored, bool isMetric) {
    if (IsDistance(stat)) {
        // Metres are rounded first and then cut to whole kilometres, and miles are derived from
        // those: 12,700 m give 12 km, and 12 * 0.6213712 = 7.46 gives 7 miles.
        const std::int64_t km = Rounded(stored) / MetersPerKm;
        return isMetric ? km : Rounded(static_cast<float>(km) * MilesPerKm);
    }
    if (stat != PlayerProfileStat::SizeOfPlayArea) return Rounded(stored);
    // An area is rounded only once, at the end: 5,000,000 square metres are 5 square kilometres,
    // or 1.93 and so 2 square miles.
    const double squareKm = stored / SquareMetersPerSquareKm;
    return Rounded(isMetric ? squareKm : squareKm * SquareMilesPerSquareKm);
}

void PlayerStatsView::UpdateUI() {
    const auto saveGame = saveGameManager->GetSaveGame();
    if (!saveGame) return;
    if (rows.empty()) CreateRows();

    const PlayerStatsSaveData& own = saveGame->playerStats;
    const PlayerInfoRef& other = GetPlayerInfo();
    // A viewed profile that carries no customData shows zeros, not the player's own values.
    PlayerStatsSaveData shown = other ? PlayerStatsSaveData{} : own;
    if (other && other->customData)
        shown = PlayerStatsSaveData::FromList(other->customData->playerStats);
    textDebug->SetText(shown.GetDebugString());

    for (PlayerStatsDisplay* row : rows) {
        const auto valueIn = [&](const PlayerStatsSaveData& stats) {
            return DisplayValue(row->Stat(), stats.Get(row->Stat()),
                                gameController->IsMetricDisplayUnits());
        };
        // The own value is passed only for comparison on another player's profile; nullopt hides
        // its text.
        row->SetValues(valueIn(shown), other ? std::optional(valueIn(own)) : std::nullopt);
    }
}

void PlayerStatsView::CreateRows() {
    for (const PlayerProfileStat stat : EnumValues<PlayerProfileStat>()) {
        // SetStat follows creation directly because UpdateUI asks each row for its statistic. A
        // statistic without a config gets no row.
        if (gameConfig->playerStatsConfig.Find(stat))
            rows.emplace_back(Stage::Create<PlayerStatsDisplay>(*rowTemplate, *content))
                ->SetStat(stat);
        else Log::Error("The statistic {} has no config.", stat);
    }
}

}  // namespace vusk

#include "moc_PlayerStatsView.cpp"
