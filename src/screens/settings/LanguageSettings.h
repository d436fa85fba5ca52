#pragma once

#include <QQmlComponent>
#include <string>
#include <vector>

#include "platform/toolkit/PointerWidget.h"
#include "ui/views/VuskSubView.h"

namespace vusk {

class VuskText;

/// A language in the list, under the name that it has for itself.
class LanguageSettingsItem : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    const std::string& GetLanguage() const { return language; }
    void SetLanguage(std::string value);
    void SetIsSelected(bool value) { goIsSelected->setVisible(value); }

    Event<LanguageSettingsItem&> OnClick;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override { OnClick(*this); }

    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(QQuickItem*, goIsSelected);

    std::string language;
};

/// The page of languages. The choice takes effect when the player leaves it.
class LanguageSettings : public VuskSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnDismissAnimationFinished() override;

private:
    void Start() override;
    void OnShow() override;
    void OnDismiss() override;
    void OnClickLanguageItem(const LanguageSettingsItem& row);
    void UpdateUI();

    TEMPLATE_FIELD(QQmlComponent*, rowTemplate);
    TEMPLATE_FIELD(QQuickItem*, transformContent);

    std::vector<LanguageSettingsItem*> languageSettingsItems;
    std::string userSelectedLanguage;
    bool hasUserChangedLanguage = false;
};

}  // namespace vusk
