#include "platform/device/SimulatedSheet.h"

#include "platform/base/Text.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Stage.h"

namespace vusk {

void SimulatedSheet::Show(const Owner* owner, std::string_view title, std::string_view text,
                          std::vector<Outcome> outcomes) {
    const Inject<Stage> stage;
    auto* sheet = stage->Create<SimulatedSheet>(stage->GetLayer(Layer::System));
    if (!sheet) return;

    QStringList labels;
    for (const Outcome& outcome : outcomes) labels.append(ToQt(outcome.label));
    sheet->asker = owner->GetLifetime();
    sheet->outcomes = std::move(outcomes);
    sheet->Publish(sheet->title, ToQt(title));
    sheet->Publish(sheet->text, ToQt(text));
    sheet->Publish(sheet->labels, labels);
}

void SimulatedSheet::choose(int index) {
    if (IsDestroyPending()) return;
    Destroy();
    if (asker.IsAlive()) outcomes.at(index).action();
}

}  // namespace vusk

#include "moc_SimulatedSheet.cpp"
