/*
 * Fills one leaderboard row from what its setters are given. `SetIsSelf` and `SetPlayerInfo` both
 * store their value and rerun `UpdateUI`, so they may come in either order and the last call
 * leaves a consistent row. `UpdateUI` shares the work between `UpdateColors` and `UpdatePlayer`,
 * which read `isSelf` and `playerInfo`; rank, score, arrow and reward go straight to their
 * widgets. The player's own row takes its texts from the running game instead of from the table.
 */
#include "progression/leagues/LeaderboardEntry.h"

#include <cmath>

#include "backend/friends/IFriendList.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Markup.h"
#include "progression/profile/AvatarDisplay.h"
#include "progression/profile/PlayerTitleController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/currency/IconWithAmount.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void LeaderboardEntry::Awake() {
    buttonViewProfile->AddOnClickListener(this, [this] {
        // `playerInfo` is read at the click, not when the listener is added, so a row that was
        // given another player reports the current one. Without a player the click does nothing.
        if (playerInfo) OnViewProfile(*playerInfo);
    });
    SetReward(std::nullopt);
    goLeagueArrow->setVisible(false);
}

void LeaderboardEntry::SetDisplayRank(int rank) {
    textRank->SetText(std::to_string(rank));
}

void LeaderboardEntry::SetIsSelf(bool value) {
    isSelf = value;
    UpdateUI();
}

void LeaderboardEntry::SetScore(double value) {
    score = value;
    // Rounds to a whole number, by default with halves going to the even neighbour: 2.5 shows as 2
    // and 3.5 as 4. `Score()` still returns the unrounded value.
    textScore->SetText(std::to_string(static_cast<std::int64_t>(std::nearbyint(value))));
}

void LeaderboardEntry::SetIsLeagueChangeRank(bool value) {
    isLeagueChangeRank = value;
    UpdateColors();
}

void LeaderboardEntry::SetLeagueChange(LeagueChangeDirection change) {
    goLeagueArrow->setVisible(change != LeagueChangeDirection::None);
    // A scale of -1 turns the one arrow image upside down for a relegation; every other value
    // resets it to 1, so a reused row doesn't keep an old flip.
    Publish(arrowScale, change == LeagueChangeDirection::LevelDown ? -1.0 : 1.0);
}

void LeaderboardEntry::SetRankBackgroundColor(const QColor& color) {
    imageRankBackground->setProperty("color", color);
}

void LeaderboardEntry::SetPlayerInfo(std::optional<PlayerInfo> value) {
    playerInfo = std::move(value);
    UpdateUI();
}

void LeaderboardEntry::SetReward(std::optional<CurrencyWithAmount> reward) {
    const bool isShown = reward && reward->amount > 0;
    rewardDisplay->setVisible(isShown);
    if (goReward) goReward->setVisible(isShown);
    // Past this point `reward` holds a value, which the lines below rely on when they dereference
    // it.
    if (!isShown) return;
    rewardDisplay->SetSprite(gameConfig->currencySprites.FindSprite(reward->currency));
    rewardDisplay->SetAmount(reward->amount);
}

// A count of 3 for "Rome" gives "Rome " followed by the translated text with 2 in place of {0}, as
// the named city is not counted among the others. No count, or a count of 1 or less, adds nothing
// after the space.
std::string LeaderboardEntry::GetHomeBaseDisplayString(std::string_view cityName,
                                                       std::optional<int> cityCount) {
    std::string text = std::string(cityName) + " ";
    if (cityCount && *cityCount > 1)
        text += Text::Replace(Localization::Translate("plusXOther"), "{0}",
                              std::to_string(*cityCount - 1));
    return text;
}

void LeaderboardEntry::UpdateUI() {
    for (QQuickItem* item : goIsSelfList) item->setVisible(isSelf);
    UpdateColors();
    UpdatePlayer();
    const bool isFriend = playerInfo && friendList->IsFriend(playerInfo->playerId);
    for (QQuickItem* item : goIsFriendList) item->setVisible(isFriend);
}

void LeaderboardEntry::UpdateColors() {
    const QColor& own = isSelf ? colorTextSelf : colorTextOther;
    for (VuskText* text : {textName, textTitle, textHomebase}) text->setProperty("color", own);
    // The rank alone is also highlighted on ranks that change league, so it can differ in colour
    // from the other texts of the row.
    textRank->setProperty("color", isSelf || isLeagueChangeRank ? colorTextSelf : colorTextOther);
}

void LeaderboardEntry::UpdatePlayer() {
    if (!playerInfo) return;
    const auto& profile = playerInfo->customData;
    std::string name = playerInfo->name;
    std::string title =
        profile ? playerTitleController->GetPlayerTitle(profile->playerTitleIndex, textTitle) : "";
    bool isVIP = false;
    std::string flag;
    std::string homeBase;
    const SaveGame* saveGame = saveGameManager->GetSaveGame().get();
    // The own row shows current data, which may be newer than the table's copy. `playerInfo` must
    // be set even so, because the check at the top comes first.
    if (isSelf) {
        if (saveGame) {
            avatarDisplay->SetAvatar(saveGame->avatar);
            flag = gameConfig->countryFlagsConfig.FindSpriteSafe(
                saveGame->homeBaseTwoLetterCode.value_or(""));
            homeBase = GetHomeBaseDisplayString(saveGame->homeBaseCityName.value_or(""),
                                                gameController->GetCityCount());
        }
        name = gameController->PlayerName();
        title = playerTitleController->GetLocalPlayerTitle(textTitle);
        isVIP = gameController->IsVIP();
    } else {
        // A player without custom data gets an avatar built from an empty part list, so a reused
        // row doesn't keep the previous player's avatar.
        avatarDisplay->SetAvatar(
            AvatarSaveData::FromList(profile ? profile->avatar : AvatarSaveData::PartList{}));
        if (profile) {
            flag = gameConfig->countryFlagsConfig.FindSprite(profile->homeBaseTwoLetterCode);
            homeBase = GetHomeBaseDisplayString(profile->homeBaseCityName, profile->cityCount);
            isVIP = profile->isVIP;
        }
    }
    // Names and cities come from players: only the VIP mark is markup.
    const std::string escaped = Markup::Escape(name);
    // The VIP mark is added after escaping; the other way round its own markup would be escaped
    // too.
    textName->SetMarkup(isVIP ? VuskExtensions::AddVIPPostfix(escaped) : escaped);
    textTitle->SetText(title);
    textHomebase->SetText(homeBase);
    avatarDisplay->SetIsVIP(isVIP);
    iconCountry->SetSprite(flag);
    // `flag` stays empty when there is no save game or profile to take it from, and the icon is
    // then hidden.
    iconCountry->setVisible(!flag.empty());
}

}  // namespace vusk

#include "moc_LeaderboardEntry.cpp"
