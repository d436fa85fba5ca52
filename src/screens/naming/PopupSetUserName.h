/*
 * Declares the input for the player's name and the popup around it. The input passes a confirmed
 * name on, and the popup tells its listeners once the name was taken.
 */
#pragma once

#include "screens/naming/AbstractWidgetTextInput.h"
#include "screens/naming/PopupWithTextInput.h"

namespace vusk {

class GameController;
class IPlayerManager;
class ISaveGameManager;

/// Has the backend check and store the player's display name.
class WidgetSetUserName : public AbstractWidgetTextInput {
    Q_OBJECT
    QML_ELEMENT

private:
    // The longest random name fills this exactly.
    int CharacterLimit() const override { return 20; }
    std::string GetNextRandom() const override;
    void RequestConfirm(const std::string& text, Done callback) override;

    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
};

/// Asks for the player's name.
class PopupSetUserName : public PopupWithTextInput {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUserName(std::string_view value) { widget->SetText(value); }

    // Raised through AnnounceName, after the popup has begun to hide and only on success.
    Event<> OnNameChanged;

private:
    void AnnounceName() override { OnNameChanged(); }
};

}  // namespace vusk
