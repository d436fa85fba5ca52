/*
 * Gives the building and unit popups their level header, finish buttons and timer. Subclasses
 * supply level and type; their UpdateUI calls this one first and passes any construction to
 * UpdateUIFinishBuildButtons. FixedUpdate redraws when the time of that construction is up.
 */
#include "screens/popups/PopupWithBuildTime.h"

#include "core/time/VuskDateTime.h"
#include "screens/panels/building/FinishBuildButtons.h"
#include "screens/stats/StatDisplayWithTime.h"
#include "tutorial/TutorialControls.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupWithBuildTime::Awake() {
    if (buttonClose) {
        TutorialControls::Bind(*buttonClose, UserInteraction::ClosePopup, this, [this] { Hide(); });
        UISnapTarget::AddTo(*buttonClose, SnapTargetId::ClosePopup);
    }
    if (finishBuildButtons) finishBuildButtons->SetPopup(this);
}

void PopupWithBuildTime::FixedUpdate() {
    if (!finishBuildButtons || !finishBuildButtons->IsActiveSelf()) return;
    const auto finish = finishBuildButtons->TimeFinishUtc();
    // The redraw lets the subclass find the construction done and switch the buttons off, which
    // ends this check.
    if (finish && VuskDateTime::UtcNow() > *finish) UpdateUI();
}

void PopupWithBuildTime::UpdateUI() {
    // Levels count from 0, so level 0 is shown as 1 and gets one star.
    const int displayLevel = GetLevel() + 1;
    if (textLevel) textLevel->SetText(std::to_string(displayLevel));
    if (!levelStars) return;
    levelStars->SetCount(displayLevel);
    levelStars->SetBuildingType(GetBuildingType());
}

void PopupWithBuildTime::UpdateUIFinishBuildButtons(
    StatDisplayWithTime& statDisplay, const std::shared_ptr<IPurchaseTime>& construction,
    std::optional<GearId> gearId) {
    const bool isBuilding = construction != nullptr;
    statDisplay.SetIsUpgradeInProgress(isBuilding);
    if (isBuilding) statDisplay.SetPurchaseTime(construction);
    // The stats above are updated even when the template has no finish buttons.
    if (!finishBuildButtons) return;
    finishBuildButtons->SetActive(isBuilding);
    if (!isBuilding) return;
    finishBuildButtons->SetPurchaseTime(construction);
    finishBuildButtons->SetGearId(std::move(gearId));
}

void PopupWithBuildTime::SetPanelHeight(bool isBuilding) {
    // A value of 0 or less in either height turns resizing off. With the defaults the panel is 692
    // high while building and 480 otherwise.
    if (rectContainer && heightDefault > 0 && heightIsBuilding > 0)
        rectContainer->setImplicitHeight(isBuilding ? heightIsBuilding : heightDefault);
}

}  // namespace vusk

#include "moc_PopupWithBuildTime.cpp"
