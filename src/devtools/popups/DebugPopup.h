#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/toolkit/Widget.h"

namespace vusk {

class InputField;
class VuskButton;
class VuskDropdown;
enum class HighscoreUpdateDuration;
enum class LeagueTier;

/// A plain developer's popup that answers yes or no. Its buttons are optional, so code may accept
/// or cancel it as well.
class DebugPopup : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void(bool accepted)>;

    void Show() { SetActive(true); }
    void Dismiss() { SetActive(false); }
    /// May be empty.
    void SetCallback(Callback value) { callback = std::move(value); }
    void Accept() { Answer(true); }
    void Cancel() { Answer(false); }

protected:
    void Awake() override;

private:
    void Answer(bool accepted);

    TEMPLATE_OPTION(VuskButton*, buttonAccept);
    TEMPLATE_OPTION(VuskButton*, buttonCancel);
    Callback callback;
};

/// Asks what kind of league end to fake: the category, the tier (for a weekly league only), how
/// many play in it and the player's rank.
class DebugPopupLeagueTest : public DebugPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::string_view DefaultPlayersInLeague = "10";
    static constexpr std::string_view DefaultPlayerRank = "6";

    HighscoreUpdateDuration Category() const;
    LeagueTier GetLeagueTier() const;
    /// 0 when the field holds no integer.
    int PlayersInLeague() const;
    int PlayerRank() const;

private:
    void Awake() override;
    void OnCategoryChanged(int index);
    /// 0, with the complaint and the text logged, when the field holds no integer.
    static int ParseField(const InputField& field, std::string_view complaint);

    TEMPLATE_FIELD(VuskDropdown*, categoryDropdown);
    TEMPLATE_FIELD(QQuickItem*, leagueTierLayout);
    TEMPLATE_FIELD(VuskDropdown*, leagueTierDropdown);
    TEMPLATE_FIELD(InputField*, playersInLeagueInputField);
    TEMPLATE_FIELD(InputField*, playerRankInputField);
};

/// Asks for one line of text.
class DebugPopupTextInput : public DebugPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string TextInput() const;
    void SetTextInput(std::string_view value);

private:
    TEMPLATE_FIELD(InputField*, inputField);
};

}  // namespace vusk
