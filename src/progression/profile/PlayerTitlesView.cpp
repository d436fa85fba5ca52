/*
 * Builds the page of titles, one entry per title in the config, and lets the player wear one that
 * is unlocked. A click outlines the entry at once and calls Choose, which clears the outline of
 * the others and passes the index to PlayerTitleController. Entries are kept while the page is
 * hidden and thrown away when a save game is loaded.
 */
#include "progression/profile/PlayerTitlesView.h"

#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/hints/WidgetNewPlayerTitle.h"
#include "progression/mastery/MasteryController.h"
#include "progression/profile/PlayerTitleController.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/kit/VUSKScrollView.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PlayerProfileTitleEntry::Init(const PlayerTitlesData& row, bool isCurrentTitle,
                                   std::string_view sprite,
                                   std::function<void(PlayerProfileTitleEntry&)> onClick) {
    // Kept as a pointer, so the row must outlive the entry. It is set first because CheckUnlock at
    // the end reads it.
    titleData = &row;
    imageIcon->SetSprite(sprite);
    Publish(isOutlined, isCurrentTitle);
    widgetNewTitle->SetItemId(PlayerTitleController::GetInventoryItemName(row.index));
    widgetNewTitle->SetActive(true);
    button->AddOnClickListener(this, [this, onClick = std::move(onClick)] {
        // Read at the time of the click, so an entry unlocked later by a milestone reacts without
        // a new listener.
        if (!isUnlocked) return;
        Publish(isOutlined, true);
        onClick(*this);
    });
    masteryController->OnAfterClaimMilestone.Subscribe(this, &PlayerProfileTitleEntry::CheckUnlock);
    CheckUnlock();
}

int PlayerProfileTitleEntry::TitleIndex() const {
    return titleData->index;
}

std::string PlayerProfileTitleEntry::Title() const {
    return textTitle->GetText();
}

void PlayerProfileTitleEntry::ResetColor() {
    if (isUnlocked) Publish(isOutlined, false);
}

void PlayerProfileTitleEntry::OnEnable() {
    // Forgetting the last step makes an entry that is in view on enabling count as newly come into
    // view.
    wasVisibleLastStep = false;
    // Enabling can come before Init, when there is no row to read yet.
    if (titleData) CheckUnlock();
}

void PlayerProfileTitleEntry::FixedUpdate() {
    const bool isInView = scrollView->IsVisibleInScrollView(*this, *this);
    // Marks the unlock hint as seen only on the step in which the entry comes into view, not on
    // each step it stays there.
    if (isInView && !wasVisibleLastStep)
        unlockHintsController->SetUnlockAsSeen(
            UnlockHintMenu::PlayerTitles, "",
            PlayerTitleController::GetInventoryItemName(TitleIndex()));
    wasVisibleLastStep = isInView;
}

void PlayerProfileTitleEntry::CheckUnlock() {
    Publish(isUnlocked, playerTitleController->IsUnlocked(TitleIndex()));
    textTitle->SetText(playerTitleController->GetPlayerTitle(TitleIndex(), textTitle));
    // The description's key is the title's key with " Info" added: for a title "Captain" it is
    // "Captain Info".
    textDescription->SetText(
        VuskExtensions::Localize(titleData->title + " Info", "Titles", textDescription));
}

void PlayerTitlesView::Awake() {
    ProfileSubView::Awake();
    // Another save game may wear another title.
    saveGameManager->OnSaveGameLoaded.Subscribe(this, [this] {
        // The list holds plain pointers to the children, so both are emptied together. The empty
        // list is also what makes OnShow build anew.
        DestroyChildren(*content);
        entries.clear();
        if (IsShowing()) OnShow();
    });
}

void PlayerTitlesView::OnShow() {
    if (!entries.empty()) return;
    const std::string current = playerTitleController->GetLocalPlayerTitle();
    const PlayerTitlesConfig& emblems = gameConfig->playerTitlesConfig;
    for (const PlayerTitlesData* row : gameConfig->GetTitlesData()) {
        const int index = row->index;
        entries.emplace_back(Stage::Create<PlayerProfileTitleEntry>(*entryTemplate, *content))
            ->Init(*row, playerTitleController->GetPlayerTitle(index) == current,
                   playerTitleController->IsUnlocked(index) ? emblems.FindSprite(index)
                                                            : emblems.FindLockedSprite(index),
                   [this](PlayerProfileTitleEntry& chosen) { Choose(chosen); });
    }
}

void PlayerTitlesView::Choose(PlayerProfileTitleEntry& chosen) {
    for (PlayerProfileTitleEntry* entry : entries)
        if (entry != &chosen) entry->ResetColor();
    playerTitleController->ChangePlayerTitle(chosen.TitleIndex());
}

}  // namespace vusk

#include "moc_PlayerTitlesView.cpp"
