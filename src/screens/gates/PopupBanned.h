#pragma once

#include "platform/base/DateTime.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {

class Device;
class VuskText;

/// Tells a banned player so, and until when. There is no way past it.
class PopupBanned : public VuskPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    DateTime BannedUntil() const { return bannedUntil; }
    /// The zero date means for ever.
    void SetBannedUntil(DateTime value);
    bool IsTemporaryBan() const { return bannedUntil != DateTime(); }

private:
    Inject<Device> device;
    TEMPLATE_FIELD(VuskText*, banDescText);
    TEMPLATE_FIELD(VuskText*, banPeriodText);

    DateTime bannedUntil;
};

}  // namespace vusk
