#pragma once

#include "screens/naming/AbstractWidgetTextInput.h"
#include "screens/naming/PopupWithTextInput.h"

namespace vusk {

class PlayAreasController;

/// Takes a name for an area. Its proposal is no random one, but the name the area had at first.
class WidgetSetAreaName : public AbstractWidgetTextInput {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::string& ConfirmedName() const { return confirmedName; }
    void SetPlayArea(int value) { playArea = value; }

private:
    int CharacterLimit() const override { return 24; }
    std::string GetNextRandom() const override;
    void RequestConfirm(const std::string& text, Done callback) override;

    Inject<PlayAreasController> playAreasController;

    std::string confirmedName;
    int playArea = 0;
};

/// Asks for an area's name; whoever opened it stores that.
class PopupSetAreaName : public PopupWithTextInput {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetPlayArea(int value) { AreaWidget().SetPlayArea(value); }
    void SetAreaName(std::string_view value) { widget->SetText(value); }

    Event<const std::string&> OnNameChanged;

private:
    WidgetSetAreaName& AreaWidget() const { return dynamic_cast<WidgetSetAreaName&>(*widget); }
    void AnnounceName() override { OnNameChanged(AreaWidget().ConfirmedName()); }
};

}  // namespace vusk
