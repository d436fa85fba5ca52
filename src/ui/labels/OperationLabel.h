#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"
#include "ui/labels/ClickableVuskLabelBonus.h"

namespace vusk {

class EmergencyBonusController;
class IGameSettings;
class MapStyleController;
class OperationsController;
class Stage;
class UnitTools;
enum class MapStyle;
enum class PlayerOperationState;
struct PlayerOperation;

/// The label of an operation: which units it needs, how long it will wait, how far the work has
/// come, and at the end the reward that is to be collected.
class OperationLabel final : public AbstractVuskLabel {
public:
    static constexpr std::size_t MostUnitSlots = 12;

    enum class Marker { None, NotAnalyzed, Progression, Prio };

    struct RequiredUnits {
        std::vector<std::string_view> working;  // Shown as icons.
        std::vector<std::string_view> missing;  // Shown as dots; also those on their way.
        bool areAllAssigned = false;
    };

    struct EmergencyBonus {
        float shareLeft = 0;
        int percent = 0;
    };

    explicit OperationLabel(std::shared_ptr<PlayerOperation> record);

    bool IsProgressionOp() const;
    /// Leaves a crumbling picture behind, for a priority operation that was missed.
    void Dissolve() const;

    std::vector<SnapTargetId> SnapTargets() const override;
    void OnCheckHotspotTutorialSelectable() override;

    std::string_view TemplateName() const override { return "OperationLabel"; }
    bool IsShown() const override;
    std::string DebugText() const override;
    const std::string& IconSprite() const { return iconSprite; }
    MapStyle CurrentMapStyle() const;
    /// Of all but the icon, which fades when the map is zoomed out.
    float DetailsAlpha() const;
    RequiredUnits FindRequiredUnits() const;
    bool ShowsDots() const;
    Marker GetMarker() const;
    bool HasPrioRing() const;
    float DespawnShareLeft() const;
    /// A waiting priority operation shows it in place of its marker, for 5 of every 30 seconds.
    std::optional<std::string> DespawnCountdown() const;
    std::optional<EmergencyBonus> GetEmergencyBonus() const;
    /// From 0 to 1 while it shines.
    std::optional<float> ShineProgress() const;
    const ClickableVuskLabelBonus& Bonus() const { return clickableVuskLabelBonus; }

    const std::shared_ptr<PlayerOperation> playerOperation;

private:
    void Start() override;
    void Update() override;
    float ScaleForZoom(float zoom) const override;
    bool CanClickLabel() const override;

    bool IsIdle() const;
    bool IsCountdownDue() const;
    bool HasEmergencyBonus() const;
    void ShineWhenSolvable();

    Inject<EmergencyBonusController> emergencyBonusController;
    Inject<IGameSettings> gameSettings;
    Inject<MapStyleController> mapStyleController;
    Inject<OperationsController> operationsController;
    Inject<Stage> stage;
    Inject<UnitTools> unitTools;

    ClickableVuskLabelBonus clickableVuskLabelBonus;
    std::string iconSprite;
    std::vector<std::string> sortedUnitNames;
    std::optional<std::int64_t> revealFrame;
    std::optional<double> shineStartTime;
    bool hadAllRequiredUnits = true;
};

}  // namespace vusk
