#pragma once

#include "screens/naming/AbstractWidgetTextInput.h"
#include "screens/naming/PopupWithTextInput.h"

namespace vusk {

/// Gives the selected building its call name, which the next save stores.
class WidgetSetBuildingName : public AbstractWidgetTextInput {
    Q_OBJECT
    QML_ELEMENT

private:
    int CharacterLimit() const override { return 24; }
    std::string GetNextRandom() const override;
    void RequestConfirm(const std::string& text, Done callback) override;
};

/// Renames the selected building.
class PopupSetBuildingName : public PopupWithTextInput {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnNameChanged;

private:
    void AnnounceName() override { OnNameChanged(); }
};

}  // namespace vusk
