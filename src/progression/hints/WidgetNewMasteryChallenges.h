#pragma once

#include "progression/hints/WidgetNewUnlock.h"

namespace vusk {

/// The "new" badge of the mastery's button, of its tabs and of its rows. Tutorials hide it.
class WidgetNewMasteryChallenges : public WidgetNewMenuItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnHintsChanged() override;

private:
    /// The name of a `MasteryCategory`; unused on the reward track.
    TEMPLATE_OPTION(QString, category, "Daily");
    TEMPLATE_OPTION(bool, isMilestoneRewards);
};

}  // namespace vusk
