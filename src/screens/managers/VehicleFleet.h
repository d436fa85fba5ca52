#pragma once

#include "progression/profile/ProfileSubView.h"

namespace vusk {

/// The profile's page of vehicles.
/// Placeholder: an empty page.
class VehicleFleet : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    ProfileViewState ViewState() const override { return ProfileViewState::VehicleFleet; }
    void UpdateUI() override {}
};

}  // namespace vusk
