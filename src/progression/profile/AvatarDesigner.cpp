/*
 * Lets the player dress the avatar from pages of pieces, one page for each layer. A page creates
 * its parts when first entered and, on each entry, refreshes which are worn, shown and locked from
 * the save game. A tap travels from the part through its event to the page, which either opens the
 * shop or writes the choice to the save game. Parts also mark their hints as seen when they scroll
 * into view, and the designer commits those marks when a tab is opened.
 */
#include "progression/profile/AvatarDesigner.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"
#include "platform/toolkit/Stage.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/hints/WidgetNewAvatarItem.h"
#include "screens/main/MainView.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/TabMenu.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {
namespace {

/// The one piece that the shop sells in a bundle.
constexpr std::string_view StarterBundlePiece = "Avatar.Headgear.024";

// Joins the pieces from the mastery track with those from achievements. An id found in both
// appears twice, which does no harm to a mere search.
std::vector<std::string> FindRewardPieces(const GameConfig& gameConfig) {
    std::vector<std::string> ids = gameConfig.FindAllMasteryRewardCosmetics();
    for (const AchievementRewardsData& row : gameConfig.achievementRewards)
        if (row.rewardtype == RewardType::AvatarItem) ids.push_back(row.id);
    return ids;
}

}  // namespace

void AvatarDesignerContentPart::Awake() {
    button->AddOnClickListener(this, [this] {
        // A piece at the page's edge, whose middle is out of view, has been seen once it is tapped.
        unlockHintsController->SetUnlockAsSeen(UnlockHintMenu::AvatarDesigner,
                                               EnumName(avatarLayer), piece->id);
        OnClick(*this);
    });
}

void AvatarDesignerContentPart::SetPiece(AvatarLayerType pieceLayer, const AvatarPiece& value) {
    avatarLayer = pieceLayer;
    // Only the address is kept, so the piece has to outlive the part. The pages pass elements of
    // the configuration's own list and not copies.
    piece = &value;
    setObjectName(QString::fromStdString(piece->id));
    widgetNewItem->SetAvatarLayer(avatarLayer);
    widgetNewItem->SetItemId(piece->id);

    const AvatarsConfig& catalogue = gameConfig->avatarsConfig;
    // The piece for wearing nothing is recognised by its sprite and gets a different one in the
    // menu.
    Publish(isEmptyPiece, piece->sprite == catalogue.spriteEmptyElement);
    image->SetSprite(isEmptyPiece ? catalogue.spriteEmptyMenuDisplay : piece->sprite);
    textDebug->SetActive(gameConfig->isAvatarDebugTextsEnabled);
    if (gameConfig->isAvatarDebugTextsEnabled)
        textDebug->SetText(fmt::format("Spr:{}\nId:{}\nIdx:{}", image->GetSprite(), piece->id,
                                       piece->GetNumericId()));
}

void AvatarDesignerContentPart::FixedUpdate() {
    const bool isInView = FindAbove<AvatarDesigner>(*this)->IsVisibleInScrollView(*this);
    // Reports a piece only in the step in which it comes into view, not in each step that it stays
    // there. Scrolling away and back reports it again.
    if (isInView && !wasVisibleLastStep)
        unlockHintsController->SetUnlockAsSeen(UnlockHintMenu::AvatarDesigner,
                                               EnumName(avatarLayer), piece->id);
    wasVisibleLastStep = isInView;
}

void AvatarLayerContent::OnTabMenuAwake() {
    // A name that does not parse is logged and leaves the layer at its previous value.
    if (const auto named = ParseEnum<AvatarLayerType>(layerName.toStdString()))
        avatarLayer = *named;
    else Log::Error("{} is no avatar layer.", layerName.toStdString());
}

void AvatarLayerContent::OnEnter() {
    if (!isVisible()) return;
    // The parts are built once, on the first visible entry, and reused. What depends on the save
    // game is updated below each time, since pieces may have been gained in between.
    if (parts.empty()) CreateParts();
    if (const auto saveGame = saveGameManager->GetSaveGame()) {
        UpdateSelection(*saveGame);
        UpdateAvailability(*saveGame);
    }
}

void AvatarLayerContent::CreateParts() {
    const AvatarLayerConfig* config = gameConfig->avatarsConfig.FindConfig(avatarLayer);
    if (!config) return Log::Error("The avatar layer {} has no pieces.", avatarLayer);
    for (const AvatarPiece& piece : config->parts) {
        auto* part = Stage::Create<AvatarDesignerContentPart>(*partTemplate, *layoutGroup);
        part->SetPiece(avatarLayer, piece);
        part->OnClick.Subscribe(this, &AvatarLayerContent::Choose);
        parts.push_back(part);
    }
}

void AvatarLayerContent::UpdateSelection(const SaveGame& saveGame) {
    // Every part is set, not just the chosen one, which also takes the mark off the previous
    // choice.
    for (AvatarDesignerContentPart* part : parts)
        part->SetIsSelected(part->Piece().GetNumericId() == saveGame.avatar.Get(avatarLayer));
}

void AvatarLayerContent::UpdateAvailability(const SaveGame& saveGame) {
    const std::vector<std::string> rewards = FindRewardPieces(*gameConfig);
    for (AvatarDesignerContentPart* part : parts) {
        const AvatarPiece& piece = part->Piece();
        const bool isOwned = saveGame.inventory.HasAvatarItem(piece);
        const bool isReward = std::ranges::find(rewards, piece.id) != rewards.end();
        // A reward that the player lacks is hidden, while a lacking shop piece stays visible with
        // a lock. Owned pieces are shown unlocked, and so are the pieces of the game's start,
        // unless one is also a reward not yet owned.
        part->SetActive(isOwned || !isReward);
        part->SetIsLocked(!piece.isGameStartPiece && !isOwned && !isReward);
    }
}

void AvatarLayerContent::Choose(const AvatarDesignerContentPart& part) {
    // A locked piece is never put on: the tap leads to the shop and ends here, before the save
    // game is touched. The page of the shop depends on whether the piece comes in the bundle.
    if (part.IsLocked())
        return gameController->GetMainView()->OpenShop(part.Piece().id == StarterBundlePiece
                                                           ? ShopItemCategory::Bundles
                                                           : ShopItemCategory::Avatar,
                                                       HowShopWasEntered::LockedAvatarItemClick);

    const auto saveGame = saveGameManager->GetSaveGame();
    if (!saveGame) return;
    const int index = part.Piece().GetNumericId();
    saveGame->avatar.Set(avatarLayer, index);
    // The body follows the head, so both layers are written together; choosing any other layer
    // changes that layer alone.
    if (avatarLayer == AvatarLayerType::Head)
        saveGame->avatar.Set(AvatarLayerType::Body, AvatarsConfig::HeadToBodyIndex(index));
    tracking->TrackEvent("ChangeAvatar", {{"Layer", EnumName(avatarLayer)}});
    UpdateSelection(*saveGame);
}

void AvatarDesigner::Start() {
    // Opening a tab is the moment when the marks collected by the parts are committed, so they
    // need not be committed one by one during scrolling.
    tabMenu->OnTabOpened.Subscribe(this, [this] {
        UpdateUI();
        unlockHintsController->CommitSeenUnlocks();
    });
    UpdateUI();
}

void AvatarDesigner::UpdateUI() {
    const int tab = tabMenu->TabIndex();
    if (tab < tabTitles.size()) textTitle->SetTerm(tabTitles[tab].toStdString());
    else textTitle->SetText("");
}

bool AvatarDesigner::IsVisibleInScrollView(const AvatarDesignerContentPart& avatarPart) const {
    // The part's centre decides, measured in the scroll area's coordinates. In an area 600 high a
    // centre at 0 or 600 is in view and one at -1 is not, even if half the part still shows. Only
    // the vertical position is tested.
    const double y = avatarPart.mapToItem(scrollArea, avatarPart.boundingRect().center()).y();
    return avatarPart.IsActive() && y >= 0 && y <= scrollArea->height();
}

}  // namespace vusk

#include "moc_AvatarDesigner.cpp"
