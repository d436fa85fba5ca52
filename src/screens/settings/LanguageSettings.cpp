/*
 * Builds a row for each available language and keeps the player's choice pending while the page is
 * open. A click only records the name and moves the mark; OnDismiss hands the name to the game
 * controller. OnShow starts from the language in force, so each visit begins with nothing pending.
 */
#include "screens/settings/LanguageSettings.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Stage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void LanguageSettingsItem::SetLanguage(std::string value) {
    language = std::move(value);
    // Reads the member, since value has been moved from by now.
    textName->SetText(
        Localization::Translate("Settings/Game Language In Native Writing", {}, language));
}

void LanguageSettings::Start() {
    DestroyChildren(*transformContent);
    for (const Language& language : Localization::Languages()) {
        auto* row = Stage::Create<LanguageSettingsItem>(*rowTemplate, *transformContent);
        row->SetLanguage(language.name);
        row->OnClick.Subscribe(this, &LanguageSettings::OnClickLanguageItem);
        languageSettingsItems.push_back(row);
    }
    // Marks the right row if OnShow has already read the language; in the other order, OnShow
    // marks it later.
    UpdateUI();
}

void LanguageSettings::OnShow() {
    userSelectedLanguage = gameController->GetLanguage();
    hasUserChangedLanguage = false;
    UpdateUI();
}

void LanguageSettings::OnDismiss() {
    // The exchange clears the flag as it reads it, so a second dismissal does not set the language
    // again.
    if (std::exchange(hasUserChangedLanguage, false))
        gameController->SetLanguage(userSelectedLanguage);
}

void LanguageSettings::OnDismissAnimationFinished() {
    VuskSubView::OnDismissAnimationFinished();
    SetActive(false);
}

void LanguageSettings::OnClickLanguageItem(const LanguageSettingsItem& row) {
    Log::Info("OnClickLanguageItem {}", row.GetLanguage());
    userSelectedLanguage = row.GetLanguage();
    hasUserChangedLanguage = true;
    UpdateUI();
}

void LanguageSettings::UpdateUI() {
    for (LanguageSettingsItem* row : languageSettingsItems)
        row->SetIsSelected(row->GetLanguage() == userSelectedLanguage);
}

}  // namespace vusk

#include "moc_LanguageSettings.cpp"
