#pragma once

#include <functional>
#include <string>

namespace vusk {

/// What the phone tells about itself, and the small favours the game asks of it.
class Device {
public:
    virtual ~Device() = default;

    /// The only credential of the device-id login: never log or show it.
    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string Manufacturer() const = 0;
    /// Such as "Android".
    virtual std::string Platform() const = 0;
    virtual int MemoryMegabytes() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// Such as "de-AT".
    virtual std::string CultureName() const = 0;
    /// The two-letter code of the region that the user chose, such as "AT".
    virtual std::string RegionCode() const = 0;
    /// Ends in a decimal number after its last dot.
    virtual std::string AppVersion() const = 0;

    /// Whether there is any network at all; it says nothing of the servers behind it.
    virtual bool IsNetworkReachable() const = 0;

    virtual void KeepScreenOn() = 0;
    /// Calls `onFailed`, perhaps later, when nothing on the device could open the address. It
    /// learns the address in full, as a browser would take it.
    virtual void OpenUrl(const std::string& url,
                         std::function<void(const std::string& address)> onFailed) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
    virtual void Quit() = 0;
};

}  // namespace vusk
