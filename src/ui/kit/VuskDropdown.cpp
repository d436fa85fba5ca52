/*
 * Choices made in code and through choose both end in SetValueInt, which publishes the index and
 * then tells the listeners.
 */
#include "ui/kit/VuskDropdown.h"

#include "platform/base/Text.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Stage.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void VuskDropdown::SetOptions(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(ToQt(text));
    Publish(options, list);
    // Listeners are not told of this reset.
    Publish(selectedIndex, 0);
}

void VuskDropdown::SetValue(std::string_view text) {
    // An unknown text gives -1; of equal texts the first is chosen.
    SetValueInt(static_cast<int>(options.indexOf(ToQt(text))));
}

void VuskDropdown::SetValueInt(int index) {
    if (index == selectedIndex) return;
    Publish(selectedIndex, index);
    onValueChanged(index);
}

QQuickItem* VuskDropdown::Overlay() {
    return &Inject<Stage>()->GetLayer(Layer::System);
}

}  // namespace vusk

#include "moc_VuskDropdown.cpp"
