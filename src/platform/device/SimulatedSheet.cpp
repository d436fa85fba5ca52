/*
 * Builds a sheet on the system layer, publishes its texts to the template and waits for `choose`
 * to name a button. The asker's lifetime is kept with the outcomes, so an answer that comes too
 * late closes the sheet without running anything.
 */
#include "platform/device/SimulatedSheet.h"

#include "platform/base/Text.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Stage.h"

namespace vusk {
namespace {

/// The device's language where the game has its terms, else the first of the game's.
std::string SheetLanguage() {
    const std::string language = Localization::DeviceLanguage();
    return Localization::HasLanguage(language) ? language : Localization::Languages().front().name;
}

}  // namespace

void SimulatedSheet::Show(const Owner* owner, std::string_view title, std::string_view text,
                          std::vector<Outcome> outcomes, bool fillsScreen) {
    const Inject<Stage> stage;
    auto* sheet = stage->Create<SimulatedSheet>(stage->GetLayer(Layer::System));
    // Without a sheet no outcome ever runs, so the asker gets no answer.
    if (!sheet) return;

    QStringList labels;
    // Labels keep the order of the outcomes, since a button's index is later used to pick its
    // action. They must be read before the outcomes are moved away.
    for (const Outcome& outcome : outcomes) labels.append(ToQt(outcome.label));
    sheet->asker = owner->GetLifetime();
    sheet->outcomes = std::move(outcomes);
    sheet->Publish(sheet->mark, ToQt(Translate("Device/Simulated")));
    sheet->Publish(sheet->title, ToQt(title));
    sheet->Publish(sheet->text, ToQt(text));
    sheet->Publish(sheet->labels, labels);
    sheet->Publish(sheet->fillsScreen, fillsScreen);
}

std::string SimulatedSheet::Translate(std::string_view term, const TextParameters& parameters) {
    return Localization::Translate(term, parameters, SheetLanguage());
}

void SimulatedSheet::choose(int index) {
    // A second press while the sheet is closing is ignored, which keeps the action to one run.
    if (IsDestroyPending()) return;
    Destroy();
    if (asker.IsAlive()) outcomes.at(index).action();
}

}  // namespace vusk

#include "moc_SimulatedSheet.cpp"
