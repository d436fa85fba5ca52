/*
 * Fills the profile screen from one of two sources: the local save game while playerInfo is null,
 * or the PlayerInfo handed to ViewOtherProfile. Both are turned into a Portrait, so UpdateUI draws
 * them in the same way, while UpdateUIDailyRanking handles the score and badge apart from it.
 * ChangeTo switches the pages and passes them the same playerInfo. Code that changes playerInfo
 * must redraw afterwards, as nothing watches it; hiding the screen drops it and returns to the
 * achievements page.
 */
#include "progression/profile/AvatarView.h"

#include "backend/account/IPlayerManager.h"
#include "backend/friends/IFriendList.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Markup.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/leagues/HighscoreBadge.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/PlayerInfo.h"
#include "progression/mastery/MasteryController.h"
#include "progression/profile/AvatarDisplay.h"
#include "progression/profile/AvatarEditProfileContextMenu.h"
#include "progression/profile/PlayerTitleController.h"
#include "screens/naming/PopupSetUserName.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/TutorialControls.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

/// What the top of the screen tells of a player.
struct AvatarView::Portrait {
    // The name is held raw and is escaped only when UpdateUI draws it.
    std::string name;
    AvatarSaveData avatar{};
    std::string countryCode{};
    std::string city{};
    std::int64_t masteryLevel = 0;  // From 0.
    int titleIndex = 0;
    bool isVIP = false;
};

std::optional<AvatarLayerType> AvatarView::ParseAvatarLayer(std::string_view itemId) {
    const auto pieces = Text::Split(itemId, '.');
    // An id such as a.b.7 splits into three parts, of which b is parsed. An id without a dot has
    // no second part and gives no layer.
    return pieces.size() > 1 ? ParseEnum<AvatarLayerType>(pieces[1]) : std::nullopt;
}

void AvatarView::Awake() {
    WireButtons();
    WirePages();
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &AvatarView::OnSaveGameLoaded);
    playerTitleController->OnPlayerTitleChanged.Subscribe(this, &AvatarView::UpdateUI);
    highscoreController->OnLeagueRankingUpdate.Subscribe(this, [this](const auto& ranking) {
        // The event also brings rankings that are not the league's; these leave the score alone.
        if (highscoreController->IsLeague(ranking)) UpdateUIDailyRanking();
        else Log::Warning("Not updating ranking in AvatarView.");
    });

    // This brings the pages to a known state, with the achievements shown and any other active
    // page dismissed.
    ChangeTo(ProfileViewState::MainAchievements, false);
    editMenu->SetActive(false);
    UpdateUIDailyRanking();
    // A save game that was loaded before this subscription is taken over by hand.
    if (gameController->GetSaveGame()) OnSaveGameLoaded(gameController->GetSaveGame());
}

void AvatarView::WireButtons() {
    const auto bind = [this](VuskButton* button, UserInteraction interaction, auto action) {
        TutorialControls::Bind(*button, interaction, this, action);
    };
    bind(buttonBack, UserInteraction::AvatarBack, [this] { Back(); });
    bind(buttonEditProfile, UserInteraction::AvatarEditUserNameOrTitle,
         [this] { editMenu->ToggleShowDismiss(); });
    bind(buttonSetUserName, UserInteraction::AvatarEditUserName, [this] { OnSetUserName(); });
    bind(buttonSetUserTitle, UserInteraction::AvatarEditTitle, [this] { OnSetUserTitle(); });
    // The designer opens only on the local profile, while the fleet and stats pages also open for
    // another player, whom ChangeTo hands to them.
    bind(buttonAvatarDesigner, UserInteraction::AvatarDesigner, [this] {
        if (!IsViewingOtherProfile()) ChangeTo(ProfileViewState::AvatarDesigner, true);
    });
    bind(buttonVehicleFleet, UserInteraction::OpenVehicleFleet,
         [this] { ChangeTo(ProfileViewState::VehicleFleet, true); });
    bind(buttonPlayerStats, UserInteraction::OpenPlayerStats,
         [this] { ChangeTo(ProfileViewState::PlayerStats, true); });

    buttonAddFriend->AddOnClickListener(this, [this] { ChangeFriendship(true); });
    buttonRemoveFriend->AddOnClickListener(this, [this] { ChangeFriendship(false); });
    buttonLeaveOtherProfile->AddOnClickListener(this, [this] {
        // The other player must be dropped first, because both updates and ChangeTo read
        // playerInfo to choose whom to show.
        LeaveOtherProfile();
        UpdateUI();
        UpdateUIDailyRanking();
        ChangeTo(ProfileViewState::MainAchievements, true);
    });
    UISnapTarget::AddTo(*buttonEditProfile, SnapTargetId::EditProfile);
    UISnapTarget::AddTo(*buttonSetUserName, SnapTargetId::EditUserName);
}

void AvatarView::WirePages() {
    // The achievements page is left out, since it is the one that the others go back to.
    for (ProfileSubView* page : {designerPage, fleetPage, statsPage, titlesPage})
        page->OnButtonBack.Subscribe(
            this, [this] { ChangeTo(ProfileViewState::MainAchievements, true); });
    // The portrait shows the title that can change on this page, so it is redrawn on the way back.
    titlesPage->OnButtonBack.Subscribe(this, &AvatarView::UpdateUI);
}

void AvatarView::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    if (saveGame) saveGame->avatar.OnChange.Unsubscribe(this);
    saveGame = loaded;
    saveGame->avatar.OnChange.Subscribe(this, [this] {
        // A change to the local avatar must not paint over another player's portrait. UpdateUI
        // reads the save game afresh when the local profile returns.
        if (!IsViewingOtherProfile()) avatarDisplay->SetAvatar(saveGame->avatar);
    });
    // A hidden screen skips the drawing, because OnEnable does it when the screen is shown.
    if (!IsActive()) return;
    UpdateUIDailyRanking();
    UpdateUI();
}

void AvatarView::OnEnable() {
    // Before the first save game there is nothing to draw, and OnSaveGameLoaded catches up if the
    // screen is active by then.
    if (!saveGame) return;
    UpdateUI();
    UpdateUIDailyRanking();
    goNewAvatarItems->setVisible(true);
    StartRoutine(OfferTutorial());
}

/// A leaderboard names its player only after it has opened the screen.
Routine AvatarView::OfferTutorial() {
    // After this frame playerInfo tells whether the screen was opened for another player, for whom
    // the tutorial must not start.
    co_await Frames{1};
    auto* tutorial = AvatarTutorialController::Instance();
    if (tutorial && !IsViewingOtherProfile()) tutorial->TryStartTutorial();
}

void AvatarView::OnHide() {
    unlockHintsController->CommitSeenUnlocks();
    // This test has to come before LeaveOtherProfile, which clears the playerInfo it reads.
    if (IsViewingOtherProfile()) goNewAvatarItems->setVisible(false);
    LeaveOtherProfile();
    ChangeTo(ProfileViewState::MainAchievements, false);
}

void AvatarView::ChangeTo(ProfileViewState state, bool animated) {
    for (ProfileSubView* page :
         {achievementsPage, designerPage, fleetPage, statsPage, titlesPage}) {
        // The achievements page appears and goes without animation even when one is asked for, so
        // only the page above it moves.
        const auto mode = animated && page != achievementsPage ? SubviewAnimationMode::Animated
                                                               : SubviewAnimationMode::Instantly;
        if (page->ViewState() == state) {
            page->Show(mode);
            // A null playerInfo tells the page to show the local player, so it is passed on in
            // both cases.
            page->SetPlayerInfo(playerInfo);
        } else if (page->IsActiveSelf()) {
            page->Dismiss(mode);
        }
    }
}

void AvatarView::ViewOtherProfile(const PlayerInfo& info) {
    const bool isOther = info.playerId != playerManager->PlayerMasterId();
    // The info is copied, so the caller's object need not outlive the call. The local player's own
    // id gives null, which keeps the edit button and the designer available.
    playerInfo = isOther ? std::make_shared<const PlayerInfo>(info) : nullptr;
    designerPage->Dismiss(SubviewAnimationMode::Instantly);
    if (isOther) gameController->ViewOtherProfile(true);
    // OnEnable may already have drawn the local player, so everything is drawn again for the new
    // one.
    UpdateUI();
    UpdateUIDailyRanking();
    achievementsPage->SetPlayerInfo(playerInfo);
}

// It does not redraw the portrait: the leave button does so itself, and OnHide leaves it to the
// next OnEnable.
void AvatarView::LeaveOtherProfile() {
    playerInfo.reset();
    achievementsPage->SetPlayerInfo(nullptr);
    gameController->ViewOtherProfile(false);
}

void AvatarView::UpdateUI() {
    buttonLeaveOtherProfile->SetActive(IsViewingOtherProfile());
    buttonEditProfile->SetActive(!IsViewingOtherProfile());
    UpdateFriendButtons();
    // With neither source there is no portrait, but the buttons above are already right.
    if (!playerInfo && !saveGame) return;

    const Portrait portrait = playerInfo ? OtherPortrait() : OwnPortrait();
    avatarDisplay->SetAvatar(portrait.avatar);
    avatarDisplay->SetIsVIP(portrait.isVIP);
    imageCountryFlag->SetSprite(
        gameConfig->countryFlagsConfig.FindSpriteSafe(portrait.countryCode));
    textHomeBaseCity->SetText(portrait.city);
    // Levels count from 0 but are shown from 1, so 0 reads as 1. The largest 64-bit value stays as
    // it is instead of overflowing.
    textMasteryLevel->SetText(
        std::to_string(Math::SaturatingAdd<std::int64_t>(portrait.masteryLevel, 1)));
    textTitle->SetText(playerTitleController->GetPlayerTitle(portrait.titleIndex, textTitle));
    // Escaping keeps characters in a player's name from being read as markup. The VIP postfix is
    // added afterwards, so it is not escaped itself.
    const std::string name = Markup::Escape(portrait.name);
    textName->SetMarkup(portrait.isVIP ? VuskExtensions::AddVIPPostfix(name) : name);
}

AvatarView::Portrait AvatarView::OwnPortrait() const {
    // This needs a loaded save game, which UpdateUI checks before calling. A home base that is not
    // set gives empty texts.
    return {.name = saveGame->playerName,
            .avatar = saveGame->avatar,
            .countryCode = saveGame->homeBaseTwoLetterCode.value_or(""),
            .city = saveGame->homeBaseCityName.value_or(""),
            .masteryLevel = masteryController->MasteryLevel(),
            .titleIndex = playerTitleController->LocalPlayerTitlesIndex(),
            .isVIP = gameController->IsVIP()};
}

AvatarView::Portrait AvatarView::OtherPortrait() const {
    const auto& data = playerInfo->customData;
    // Without custom data only the name is known. The defaults then show mastery level 1, no city
    // and no VIP badge.
    if (!data) return {.name = playerInfo->name};
    return {.name = playerInfo->name,
            .avatar = AvatarSaveData::FromList(data->avatar),
            .countryCode = data->homeBaseTwoLetterCode,
            .city = data->homeBaseCityName,
            .masteryLevel = data->masteryLevel,
            .titleIndex = data->playerTitleIndex,
            .isVIP = data->isVIP};
}

void AvatarView::UpdateFriendButtons() {
    // On the local profile this is false, and so is the test for adding, which hides both buttons.
    // For another player exactly one of them shows.
    const bool isFriend = playerInfo && friendList->IsFriend(playerInfo->playerId);
    buttonAddFriend->SetActive(playerInfo && !isFriend);
    buttonRemoveFriend->SetActive(isFriend);
    for (VuskButton* button : {buttonAddFriend, buttonRemoveFriend})
        button->SetButtonInteractable(!isUpdatingFriends);
}

void AvatarView::UpdateUIDailyRanking() {
    if (playerInfo) {
        const auto& data = playerInfo->customData;
        // A missing score is left blank, so that it does not read as a score of 0.
        textScore->SetText(data ? std::to_string(data->dailyScore) : "");
    } else {
        double score = 0;
        // The search hands back the score through its argument, and the rank it returns is not
        // used here. An unranked player keeps the 0.
        if (saveGame && saveGame->IsRankedInNewDailyLeague())
            highscoreController->FindLocalUserDailyRank0Based(score);
        textScore->SetText(fmt::format("{:.0f}", score));
    }
    highscoreBadge->UpdateUILeagueRanking();
}

void AvatarView::ChangeFriendship(bool becomeFriends) {
    if (!playerInfo) return;
    // The flag is set before the request, so that an answer that comes at once can clear it. Until
    // then both friend buttons are disabled, which prevents a second request.
    isUpdatingFriends = true;
    UpdateUI();
    const auto onDone = Guard(this, [this](bool /*success*/) {
        // Success and failure end alike: the buttons work again, and the friend list is asked anew
        // which one to show.
        isUpdatingFriends = false;
        UpdateUI();
    });
    if (becomeFriends) friendList->Add(playerInfo->playerId, onDone);
    else friendList->Remove(playerInfo->playerId, onDone);
    if (HighscoreView* leaderboard = gameController->GetHighscoreView())
        leaderboard->OnFriendsChanged();
}

void AvatarView::OnSetUserName() {
    // The edit button is hidden on other profiles, and this check keeps the rule for calls that
    // arrive another way.
    if (IsViewingOtherProfile()) return Log::Error("Cannot set username while viewing other user");
    editMenu->ToggleShowDismiss();
    PopupSetUserName* popup = popupHelper->ShowSetUserName();
    // The tutorial's task counts as done by the click, even if no popup came up.
    if (auto* tutorial = AvatarTutorialController::Instance())
        tutorial->CompleteTask(AvatarTutorialTask::_1_ClickEditNickname);
    if (!popup) return;
    popup->SetUserName(gameController->PlayerName());
    // The portrait does not watch the player's name, so the popup's event has to trigger the
    // redraw.
    popup->OnNameChanged.Subscribe(this, &AvatarView::UpdateUI);
}

void AvatarView::OnSetUserTitle() {
    if (IsViewingOtherProfile()) return Log::Error("Cannot set title while viewing other user");
    editMenu->ToggleShowDismiss();
    ChangeTo(ProfileViewState::PlayerTitles, true);
}

}  // namespace vusk

#include "moc_AvatarView.cpp"
