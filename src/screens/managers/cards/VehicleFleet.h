#pragma once

#include <map>

#include "progression/profile/ProfileSubView.h"

namespace vusk {

class FleetCardSmall;
class UnitTools;
class VehicleFleetCarousel;
struct UnitsData;

/// The profile's page with a card for every unit type, lit for those that the player owns.
class VehicleFleet : public ProfileSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    ProfileViewState ViewState() const override { return ProfileViewState::VehicleFleet; }
    void UpdateUI() override;

private:
    void Awake() override;
    void OnDisable() override;

    bool IsOwned(const UnitsData& type, std::size_t tableIndex) const;
    void OnCardClick(FleetCardSmall& card);
    void GoToShop(const std::string& unitName);

    Inject<UnitTools> unitTools;
    TEMPLATE_FIELD(QQuickItem*, transformContentCardsSmall);
    TEMPLATE_FIELD(QQmlComponent*, cardTemplate);
    TEMPLATE_FIELD(VehicleFleetCarousel*, carousel);

    std::map<const UnitsData*, FleetCardSmall*> fleetCardsSmall;
};

}  // namespace vusk
