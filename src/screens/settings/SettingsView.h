#pragma once

#include "screens/settings/SettingsSection.h"
#include "ui/views/VuskView.h"

namespace vusk {

/// The settings screen.
/// Placeholder: an empty page.
class SettingsView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    using Section = SettingsSection;

    void GoTo(Section /*section*/) {}
    void OnButtonAccount(bool /*userCameFromShop*/) {}

    Event<> OnUnitSystemChanged;
};

}  // namespace vusk
