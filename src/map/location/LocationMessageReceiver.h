#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

/// Keeps the last texts that a phone's native location plug-in sent. The game itself asks
/// `LocationService` instead.
class LocationMessageReceiver final : public Behaviour {
public:
    /// The newest one, or null.
    static LocationMessageReceiver* Instance() { return Registered(); }

    const std::string& GetCurrentLocation() const { return currentLocation; }
    void SetCurrentLocation(std::string text) { currentLocation = std::move(text); }
    const std::string& GetCurrentAddress() const { return currentAddress; }
    void SetCurrentAddress(std::string text) { currentAddress = std::move(text); }
    const std::string& GetCustomizedAddress() const { return customizedAddress; }
    void SetCustomizedAddress(std::string text) { customizedAddress = std::move(text); }

private:
    static Handle<LocationMessageReceiver>& Registered() {
        return PerGame<Handle<LocationMessageReceiver>>();
    }
    void Awake() override { Registered() = this; }

    std::string currentLocation = "Current Location";
    std::string currentAddress = "Current Address";
    std::string customizedAddress = "Customized Address";
};

}  // namespace vusk
