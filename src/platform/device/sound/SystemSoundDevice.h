#pragma once

#include <memory>

#include "platform/device/sound/MixingSoundDevice.h"

class QThread;

namespace vusk {

/// Plays through the system's default output, or in silence when there is none. The sound system
/// may take seconds to answer, so only a thread of its own ever speaks to it.
class SystemSoundDevice : public MixingSoundDevice {
public:
    SystemSoundDevice();
    ~SystemSoundDevice() override;

private:
    std::unique_ptr<QThread> thread;
};

}  // namespace vusk
