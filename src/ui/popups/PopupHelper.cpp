/*
 * Opens popups, numbers them in order of opening and lets the oldest active one show. Open reuses
 * or creates an instance and enters it in allShownPopups; FixedTick then settles the visibility
 * from the numbers. Popups leave the list when their handle turns null or, if kept for reuse, when
 * they have finished hiding.
 */
#include "ui/popups/PopupHelper.h"

#include "platform/base/Log.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

void PopupHelper::FixedTick() {
    std::erase_if(allShownPopups, [](const Handle<VuskPopup>& popup) { return !popup; });

    // The lowest number is the oldest. With active popups 3, 5 and 7, number 3 shows, and the
    // others only if allowed above it; once 3 is inactive, 5 takes its place.
    int front = std::numeric_limits<int>::max();
    for (const VuskPopup* popup : allShownPopups)
        if (popup->IsActive()) front = std::min(front, popup->VisibilityCounter());
    for (VuskPopup* popup : allShownPopups)
        if (popup->IsActive())
            popup->SetIsVisible(popup->VisibilityCounter() == front ||
                                popup->CanBeVisibleAboveOtherPopups());
}

VuskPopup* PopupHelper::Open(std::string_view name, bool reuseOldInstance) {
    VuskPopup* popup = reuseOldInstance ? oldReusableInstances[std::string(name)].Get() : nullptr;
    if (!popup) popup = Create(name, reuseOldInstance);
    if (!popup) return nullptr;

    popup->SetActive(true);
    BringToFront(*popup);
    popup->PlayShow();
    popup->SetVisibilityCounter(popupCounter++);
    // A reused popup may still be listed from its last opening.
    if (std::ranges::find(allShownPopups, popup, &Handle<VuskPopup>::Get) == allShownPopups.end())
        allShownPopups.emplace_back(popup);
    return popup;
}

VuskPopup* PopupHelper::Create(std::string_view name, bool keepForReuse) {
    auto* popup = stage->Create<VuskPopup>(stage->GetLayer(Layer::Popups), name);
    if (!popup) {
        Log::Error("Cannot show popup: {}", name);
    } else if (keepForReuse) {
        if (popup->IsDestroyedAfterHide())
            Log::Error(
                "Reusing popup instance that has DestroyAfterHide. This will not work. Popup: {}",
                name);
        oldReusableInstances[std::string(name)] = popup;
        // A kept popup outlives its hiding, so its handle does not turn null and this event must
        // remove it. The name is copied, as the view may end before the event.
        popup->OnHidePopupFinished.Subscribe(
            this, [this, name = std::string(name)](const VuskPopup& hidden) {
                OnHidePopupFinished(name, hidden);
            });
    }
    return popup;
}

void PopupHelper::OnHidePopupFinished(std::string_view name, const VuskPopup& popup) {
    const auto removed = std::erase_if(
        allShownPopups, [&popup](const Handle<VuskPopup>& shown) { return shown.Get() == &popup; });
    Log::Info("OnHidePopupFinished: {}. Removed from AllShownPopups: {}", name,
              removed > 0 ? "True" : "False");
}

}  // namespace vusk
