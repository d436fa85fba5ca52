#pragma once

#include "screens/gates/LegalTextType.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class VUSKScrollRect;

/// Holds the privacy policy and the terms of use, and shows one of them. One instance serves the
/// whole run.
class PopupLegalText : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    LegalTextType TitleState() const { return titleState; }
    void SetTitleState(LegalTextType value);

private:
    void Start() override;
    void OnHideFinished() override;

    TEMPLATE_FIELD(QQuickItem*, goTitlePrivacy);
    TEMPLATE_FIELD(QQuickItem*, goTitleTerms);
    TEMPLATE_LIST(QQuickItem, goTextsPrivacy);
    TEMPLATE_LIST(QQuickItem, goTextsTerms);
    TEMPLATE_FIELD(VUSKScrollRect*, scrollRect);
    TEMPLATE_FIELD(QQuickItem*, layoutContent);

    LegalTextType titleState = LegalTextType::Privacy;
};

}  // namespace vusk
