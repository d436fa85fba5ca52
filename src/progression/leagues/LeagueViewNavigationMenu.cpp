/*
 * Keeps three groups of options in step with one selected view. A change of index reaches one of
 * the three handlers, which turns it into a view type for `Select`; that remembers the view for
 * its side, moves the options and then raises `OnLeagueViewTypeChanged`. While the options are
 * being moved, `isSelecting` makes the handlers ignore the index events, which would otherwise
 * lead back into `Select`.
 */
#include "progression/leagues/LeagueViewNavigationMenu.h"

#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"
#include "ui/kit/OptionButtons.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void LeagueTierHeader::SetLeagueEndTime(DateTime endUtc) {
    textTimeLeft->SetMarkup(VuskExtensions::ToTimeUtcLeftString(endUtc));
}

void LeagueTierHeader::SetLeagueEndTimeActive(bool value) {
    textTimeLeft->setVisible(value);
}

void LeagueViewNavigationMenu::Awake() {
    optionsLeagueOrRank->OnSelectedIndexChanged.Subscribe(
        this, &LeagueViewNavigationMenu::OnLeagueOrRank);
    optionsLeagueType->OnSelectedIndexChanged.Subscribe(this,
                                                        &LeagueViewNavigationMenu::OnLeagueType);
    optionsRankType->OnSelectedIndexChanged.Subscribe(this, &LeagueViewNavigationMenu::OnRankType);
    optionsLeagueType->setVisible(true);
    optionsRankType->setVisible(false);
}

void LeagueViewNavigationMenu::OnLeagueOrRank(int index) {
    if (isSelecting) return;
    // Goes back to the tab last used on that side: from Weekly to the rankings and back gives
    // Weekly again, not Daily.
    if (index == 0) Select(lastLeagueView);
    else if (index == 1) Select(lastRankingView);
    else Log::Error("Invalid index for league or rank menu. Index: {}", index);
}

void LeagueViewNavigationMenu::OnLeagueType(int index) {
    if (isSelecting) return;
    if (index < 0 || index > 2)
        return Log::Error("Invalid index for league menu. Index: {}", index);
    Select(static_cast<LeagueViewType>(index));
}

void LeagueViewNavigationMenu::OnRankType(int index) {
    if (isSelecting) return;
    if (index < 0 || index > 2) return Log::Error("Invalid index for rank menu. Index: {}", index);
    // The ranking group counts from 0, but its views start at 3 in the enum, so index 1 becomes 4,
    // which is Country.
    Select(static_cast<LeagueViewType>(index + 3));
}

void LeagueViewNavigationMenu::Select(LeagueViewType viewType) {
    if (IsLeague(viewType)) lastLeagueView = viewType;
    else lastRankingView = viewType;
    isSelecting = true;
    ShowGroup(viewType);
    isSelecting = false;
    // Raised after the flag is cleared, so listeners find the options already moved and the
    // handlers working again.
    OnLeagueViewTypeChanged(viewType);
}

void LeagueViewNavigationMenu::ShowGroup(LeagueViewType viewType) {
    const bool isLeague = IsLeague(viewType);
    const int index = static_cast<int>(viewType);
    optionsLeagueType->setVisible(isLeague);
    optionsRankType->setVisible(!isLeague);
    if (optionsLeagueOrRank->SelectedIndex() != (isLeague ? 0 : 1))
        optionsLeagueOrRank->SetSelectedIndex(isLeague ? 0 : 1);
    OptionButtons* group = isLeague ? optionsLeagueType : optionsRankType;
    const int within = isLeague ? index : index - 3;
    if (group->SelectedIndex() != within) group->SetSelectedIndex(within);
}

}  // namespace vusk

#include "moc_LeagueViewNavigationMenu.cpp"
