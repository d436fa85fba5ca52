/*
 * Wires up the developer popups and reads their fields. Accept and Cancel, from a button or from
 * code, both end in Answer, which calls the callback and then hides the popup. The league popup
 * fills its controls in Awake, and its getters read them afresh on each call.
 */
#include "devtools/popups/DebugPopup.h"

#include "platform/base/Log.h"
#include "platform/base/NamedEnum.h"
#include "platform/base/Text.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskDropdown.h"

namespace vusk {
namespace {

// Category and GetLeagueTier cast a dropdown index straight to the enum, so this order must match
// the values, which must run from 0 without gaps.
template <class E>
std::vector<std::string> NamesInValueOrder() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    return names;
}

}  // namespace

void DebugPopup::Awake() {
    if (buttonAccept) buttonAccept->AddOnClickListener(this, [this] { Accept(); });
    if (buttonCancel) buttonCancel->AddOnClickListener(this, [this] { Cancel(); });
}

void DebugPopup::Answer(bool accepted) {
    // Called before the popup is hidden, so a callback that shows it again is undone by Dismiss.
    // The callback is kept and runs again on the next answer.
    if (callback) callback(accepted);
    Dismiss();
}

void DebugPopupLeagueTest::Awake() {
    // The base connects the accept and cancel buttons; without this call they would do nothing.
    DebugPopup::Awake();
    categoryDropdown->SetOptions(NamesInValueOrder<HighscoreUpdateDuration>());
    categoryDropdown->AddListener<int>(this, [this](int index) { OnCategoryChanged(index); });
    leagueTierDropdown->SetOptions(NamesInValueOrder<LeagueTier>());
    playersInLeagueInputField->SetText(DefaultPlayersInLeague);
    playerRankInputField->SetText(DefaultPlayerRank);
    // Called by hand so that the tier row suits the initial selection before any change is made.
    OnCategoryChanged(categoryDropdown->ValueInt());
}

// Hides the row only: GetLeagueTier still returns the selected tier for a daily league.
void DebugPopupLeagueTest::OnCategoryChanged(int index) {
    // A daily league has no tiers.
    leagueTierLayout->setVisible(index != static_cast<int>(HighscoreUpdateDuration::Daily));
}

HighscoreUpdateDuration DebugPopupLeagueTest::Category() const {
    return static_cast<HighscoreUpdateDuration>(categoryDropdown->ValueInt());
}

LeagueTier DebugPopupLeagueTest::GetLeagueTier() const {
    return static_cast<LeagueTier>(leagueTierDropdown->ValueInt());
}

int DebugPopupLeagueTest::PlayersInLeague() const {
    return ParseField(*playersInLeagueInputField, "Could not parse playersInLeagueInputField: ");
}

int DebugPopupLeagueTest::PlayerRank() const {
    return ParseField(*playerRankInputField, "Could not parse playerRankInputField: ");
}

// The caller cannot tell a failed parse from a typed 0; only the log shows the difference. No
// range is checked here.
int DebugPopupLeagueTest::ParseField(const InputField& field, std::string_view complaint) {
    const std::string text = field.GetText();
    if (const auto value = Text::ParseInt(text)) return *value;
    Log::Info("{}{}, returning 0", complaint, text);
    return 0;
}

std::string DebugPopupTextInput::TextInput() const {
    return inputField->GetText();
}

void DebugPopupTextInput::SetTextInput(std::string_view value) {
    inputField->SetText(value);
}

}  // namespace vusk

#include "moc_DebugPopup.cpp"
