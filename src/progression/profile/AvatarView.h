/*
 * Declares a profile screen whose content hangs on one pointer, playerInfo: null means the local
 * player, drawn from saveGame, and otherwise the player it points to. The update methods read
 * these two and write to the template's widgets, so they can be called again at any time. The five
 * pages share the ProfileSubView interface, through which they are switched and told whose profile
 * it is.
 */
#pragma once

#include "progression/profile/ProfileSubView.h"
#include "state/records/AvatarSaveData.h"
#include "ui/views/VuskView.h"

namespace vusk {

class AvatarDisplay;
class AvatarEditProfileContextMenu;
class HighscoreBadge;
class HighscoreController;
class IFriendList;
class IPlayerManager;
class ISaveGameManager;
class MasteryController;
class PlayerTitleController;
class PopupHelper;
class SaveGame;
class VuskImage;
class VuskText;

/// The profile screen: a player's portrait, name and standing over one of five pages. It shows the
/// local player, or one who was opened from a leaderboard until it is hidden.
class AvatarView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The layer that the second part of an item id names.
    static std::optional<AvatarLayerType> ParseAvatarLayer(std::string_view itemId);

    /// The local player's own public profile shows as the local profile.
    void ViewOtherProfile(const PlayerInfo& info);
    bool IsViewingOtherProfile() const { return playerInfo != nullptr; }

private:
    // It is only declared here; its fields are needed in the source file alone.
    struct Portrait;

    void Awake() override;
    void OnEnable() override;
    void OnHide() override;
    void WireButtons();
    void WirePages();
    // It moves the avatar subscription from the old save game to the new one, so it can run more
    // than once.
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    Routine OfferTutorial();
    // It shows the page whose ViewState matches and dismisses the other active ones.
    void ChangeTo(ProfileViewState state, bool animated);
    void LeaveOtherProfile();

    void UpdateUI();
    // UpdateUI does not include it, so a change of player needs both calls.
    void UpdateUIDailyRanking();
    // It reads saveGame, which must not be null.
    Portrait OwnPortrait() const;
    // It reads playerInfo, which must not be null, though its customData may be.
    Portrait OtherPortrait() const;
    void UpdateFriendButtons();

    // True adds the viewed player and false removes them; on the local profile it does nothing.
    void ChangeFriendship(bool becomeFriends);
    void OnSetUserName();
    void OnSetUserTitle();

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<HighscoreController> highscoreController;
    Inject<IFriendList> friendList;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<MasteryController> masteryController;
    Inject<PlayerTitleController> playerTitleController;
    Inject<PopupHelper> popupHelper;
    Inject<UnlockHintsController> unlockHintsController;

    TEMPLATE_FIELD(AvatarDisplay*, avatarDisplay);
    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(VuskText*, textTitle);
    TEMPLATE_FIELD(VuskText*, textMasteryLevel);
    TEMPLATE_FIELD(VuskText*, textScore);
    TEMPLATE_FIELD(VuskText*, textHomeBaseCity);
    TEMPLATE_FIELD(VuskImage*, imageCountryFlag);
    TEMPLATE_FIELD(HighscoreBadge*, highscoreBadge);
    TEMPLATE_FIELD(QQuickItem*, goNewAvatarItems);
    TEMPLATE_FIELD(AvatarEditProfileContextMenu*, editMenu);
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    TEMPLATE_FIELD(VuskButton*, buttonEditProfile);
    TEMPLATE_FIELD(VuskButton*, buttonSetUserName);
    TEMPLATE_FIELD(VuskButton*, buttonSetUserTitle);
    TEMPLATE_FIELD(VuskButton*, buttonAvatarDesigner);
    TEMPLATE_FIELD(VuskButton*, buttonVehicleFleet);
    TEMPLATE_FIELD(VuskButton*, buttonPlayerStats);
    TEMPLATE_FIELD(VuskButton*, buttonAddFriend);
    TEMPLATE_FIELD(VuskButton*, buttonRemoveFriend);
    TEMPLATE_FIELD(VuskButton*, buttonLeaveOtherProfile);
    TEMPLATE_FIELD(ProfileSubView*, achievementsPage);
    TEMPLATE_FIELD(ProfileSubView*, designerPage);
    TEMPLATE_FIELD(ProfileSubView*, fleetPage);
    TEMPLATE_FIELD(ProfileSubView*, statsPage);
    TEMPLATE_FIELD(ProfileSubView*, titlesPage);

    // It is null until the first save game is loaded.
    std::shared_ptr<SaveGame> saveGame;
    PlayerInfoRef playerInfo;
    // True from a friend request until its answer, whatever the result.
    bool isUpdatingFriends = false;
};

}  // namespace vusk
