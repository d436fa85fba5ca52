#pragma once

#include <QUrl>
#include <functional>

#include "platform/device/Device.h"

namespace vusk {

class ProfileFiles;

/// This computer, playing the phone. Each profile folder is a device with an id of its own.
class DesktopDevice final : public Device {
public:
    /// A game whose servers all run on this machine needs no network.
    DesktopDevice(ProfileFiles& files, bool needsNetwork, std::function<void()> quit);

    std::string UniqueIdentifier() const override { return identifier; }
    std::string Model() const override { return "Desktop"; }
    std::string Manufacturer() const override { return "Unknown"; }
    std::string Platform() const override { return "Linux"; }
    int MemoryMegabytes() const override;
    std::string OperatingSystem() const override;
    std::string CultureName() const override;
    std::string RegionCode() const override;
    std::string AppVersion() const override { return VUSK_VERSION; }
    bool IsNetworkReachable() const override;

    /// A desktop's screen saver is its user's business.
    void KeepScreenOn() override {}
    void OpenUrl(const std::string& url,
                 std::function<void(const std::string& address)> onFailed) override;
    /// What the desktop may open for an address: a web page, or, for an address without a
    /// scheme, a page of the game's content ("help/en/index.html"). Nothing for the rest.
    static QUrl AddressToOpen(const std::string& url);
    void ShowNotification(const std::string& title, const std::string& text) override;
    void Quit() override { quit(); }

private:
    std::string identifier;
    bool needsNetwork;
    std::function<void()> quit;
};

}  // namespace vusk
