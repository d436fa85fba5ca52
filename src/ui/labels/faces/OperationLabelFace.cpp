/*
 * Draws an operation in one of two forms: the plate with ring, tags and shine, or the bonus once
 * that is shown. `ShowKind` asks the label for its state anew each time, and the helpers pass the
 * answers on to the items. The items for units and dots are created on demand by `ShowRows` and
 * reused from then on, so their two lists only grow.
 */
#include "ui/labels/faces/OperationLabelFace.h"

#include "map/view/MapStyleController.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/PaintedShapes.h"
#include "platform/toolkit/Stage.h"
#include "state/records/PlayerOperation.h"
#include "ui/kit/VuskText.h"
#include "ui/labels/OperationLabel.h"
#include "ui/labels/faces/OpLabelUnit.h"

namespace vusk {
namespace {

constexpr std::size_t UnitsPerRow = 3;
constexpr std::size_t DotsPerRow = 6;
/// Neighbours overlap a little: this is their distance, as a share of their size.
constexpr double SlotPitch = 0.88;
constexpr double WorkSwayDegrees = 10;
constexpr double WorkSwayRadiansPerSecond = 7;

std::string_view SpriteOf(OperationLabel::Marker marker) {
    switch (marker) {
    case OperationLabel::Marker::NotAnalyzed: return "labels/marker_new";
    case OperationLabel::Marker::Progression: return "labels/marker_star";
    case OperationLabel::Marker::Prio: return "labels/marker_prio";
    case OperationLabel::Marker::None: break;
    }
    return {};
}

QColor ForMapStyle(const QList<QColor>& colors, const OperationLabel& operation) {
    // A style beyond the end of the list gives white.
    return colors.value(static_cast<int>(operation.CurrentMapStyle()), Qt::white);
}

}  // namespace

void OperationLabelFace::ShowKind() {
    const auto& operation = LabelAs<OperationLabel>();
    const bool isFinished = operation.Bonus().IsShown();
    body->setVisible(!isFinished);
    bonus->setVisible(isFinished);
    bonus->setScale(operation.Bonus().Scale());
    // Comes before the early return, since the units are laid out or hidden in both forms.
    ShowUnits(operation);
    if (isFinished) return;

    icon->SetSprite(operation.IconSprite());
    ShowRings(operation);
    ShowTags(operation);
    ShowShine(operation);
}

void OperationLabelFace::ShowRings(const OperationLabel& operation) {
    const PlayerOperation& record = *operation.playerOperation;
    goBgDespawnRingPrio->setVisible(operation.HasPrioRing());
    goBgDespawnRingPrio->setOpacity(operation.DetailsAlpha());

    const auto fill = [this](const QColor& color, double amount) {
        ring->SetTint(color);
        ring->SetAmount(amount);
    };
    // The first match wins: progress of the work, then priority, then the emergency bonus, and
    // otherwise the plain time until despawn.
    if (record.state == PlayerOperationState::Working)
        fill(colorProgress, record.normalizedProgress);
    else if (record.isPrio) fill(colorPrio, operation.DespawnShareLeft());
    else if (const auto extra = operation.GetEmergencyBonus())
        fill(colorEmergencyBonus, extra->shareLeft);
    else fill(ForMapStyle(colorsDespawnRing, operation), operation.DespawnShareLeft());
}

void OperationLabelFace::ShowTags(const OperationLabel& operation) {
    const std::string_view markerSprite = SpriteOf(operation.GetMarker());
    marker->setVisible(!markerSprite.empty());
    if (!markerSprite.empty()) marker->SetSprite(markerSprite);
    ShowText(*textDespawnTimer, operation.DespawnCountdown());

    const auto extra = operation.GetEmergencyBonus();
    ShowText(*textEmergencyBonus,
             extra ? std::optional(fmt::format("+{}%", extra->percent)) : std::nullopt);
    textEmergencyBonus->setOpacity(operation.DetailsAlpha());
}

void OperationLabelFace::ShowUnits(const OperationLabel& operation) {
    const float alpha = operation.DetailsAlpha();
    unitsContainer->setOpacity(alpha);
    unitsContainer->setVisible(alpha > 0);
    // When the details have faded out, the label is not asked for its units.
    auto units = alpha > 0 ? operation.FindRequiredUnits() : OperationLabel::RequiredUnits{};
    // A finished operation misses nothing, even when its units have left.
    if (!operation.ShowsDots() || operation.Bonus().IsShown()) units.missing.clear();

    // The dots start where the rows of working units end, or at 0 if there are none.
    const double dotsTop = ShowRows(labelUnits, units.working, UnitsPerRow, 0);
    ShowRows(labelDots, units.missing, DotsPerRow, dotsTop);
    // Swings up to 10 degrees to either side, about once every 0.9 seconds of game time.
    icon->setRotation(units.areAllAssigned
                          ? WorkSwayDegrees * std::sin(Time::Game() * WorkSwayRadiansPerSecond)
                          : 0);
}

template <class Slot>
double OperationLabelFace::ShowRows(std::vector<Slot*>& items,
                                    std::span<const std::string_view> names, std::size_t perRow,
                                    double top) {
    while (items.size() < names.size()) {
        Slot* item = Inject<Stage>()->Create<Slot>(*unitsContainer);
        // Without this, a failed creation would repeat the loop forever. The names left over are
        // then not drawn.
        if (!item) break;
        items.push_back(item);
    }

    double nextTop = top;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Slot& item = *items[i];
        // Surplus items are hidden and kept for later.
        item.setVisible(i < names.size());
        if (i >= names.size()) continue;

        const std::size_t row = i / perRow;
        // The last row may be shorter and is centred by its own count. With 4 names, 3 per row and
        // a width of 100, the pitch is 88: the first row lies at x -138, -50 and 38, the fourth
        // item at x -50 and y `top` + 88. The subtraction cannot wrap, as `i` is below the number
        // of names.
        const auto inRow = static_cast<double>(std::min(perRow, names.size() - row * perRow));
        const double fromMiddle = static_cast<double>(i % perRow) - (inRow - 1) / 2;
        const double pitch = item.width() * SlotPitch;
        item.setPosition(
            {fromMiddle * pitch - item.width() / 2, top + static_cast<double>(row) * pitch});
        item.SetUnitName(names[i]);
        // The last shown item decides: in that example the answer is `top` + 176. Without names it
        // stays `top`.
        nextTop = item.y() + pitch;
    }
    return nextTop;
}

void OperationLabelFace::ShowShine(const OperationLabel& operation) {
    const auto progress = operation.ShineProgress();
    ShowRays(*shine, progress);
    if (progress) shine->SetTint(ForMapStyle(colorsShine, operation));
}

}  // namespace vusk

#include "moc_OperationLabelFace.cpp"
