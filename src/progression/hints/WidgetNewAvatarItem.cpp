/*
 * Counts the avatar designer's hints for the whole menu, for one layer or for one item.
 */
#include "progression/hints/WidgetNewAvatarItem.h"

#include "progression/hints/UnlockHintsController.h"
#include "state/records/AvatarSaveData.h"

namespace vusk {

void WidgetNewAvatarItem::SetAvatarLayer(AvatarLayerType value) {
    // The layer's name serves as the hint category, so hints must be added under the same spelling
    // to be counted.
    layerName = QString::fromStdString(std::string(EnumName(value)));
    RequestHintsChanged();
}

void WidgetNewAvatarItem::OnHintsChanged() {
    constexpr auto Menu = UnlockHintMenu::AvatarDesigner;
    if (IsMenuButton()) return SetCount(unlockHintsController->UnseenItemsCount(Menu));
    SetCount(unlockHintsController->UnseenItemsCount(Menu, layerName.toStdString(), ItemId()));
}

}  // namespace vusk

#include "moc_WidgetNewAvatarItem.cpp"
