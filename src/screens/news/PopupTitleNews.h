#pragma once

#include <string>
#include <string_view>

#include "ui/popups/VuskPopup.h"

namespace vusk {

class RateAppControllerSimple;
class VUSKScrollRect;
class VuskButton;
class VuskText;

/// Shows one item of news, as plain text. Closing it is a moment to ask for a rating.
class PopupTitleNews : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTitle(std::string_view value);
    void SetUpdateIdWithDateText(std::string_view value);
    void SetNewsText(std::string_view value);

private:
    void Awake() override;
    void Update() override;
    void OnHideFinished() override;

    Inject<RateAppControllerSimple> rateAppControllerSimple;
    TEMPLATE_FIELD(VuskText*, title);
    TEMPLATE_FIELD(VuskText*, updateIdWithDateText);
    TEMPLATE_FIELD(VuskText*, newsText);
    TEMPLATE_FIELD(VuskButton*, buttonOK);
    TEMPLATE_FIELD(VUSKScrollRect*, scrollRect);
};

}  // namespace vusk
