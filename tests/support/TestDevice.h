/*
 * Stands in for the phone: facts come from public fields or fixed values, and requests with an
 * outside effect are only written down. A test can change the fields at any time, also while the
 * game runs, since the getters read them on each call.
 */
#pragma once

#include <vector>

#include "platform/base/Digest.h"
#include "platform/device/Device.h"

namespace vusk::test {

/// A phone whose facts a test sets, and which notes what the game asked of it.
class TestDevice final : public Device {
public:
    std::string UniqueIdentifier() const override { return identifier; }
    std::string Model() const override { return "Test phone"; }
    std::string Manufacturer() const override { return "Test maker"; }
    std::string Platform() const override { return "Android"; }
    int MemoryMegabytes() const override { return 4096; }
    std::string OperatingSystem() const override { return "Test system"; }
    std::string CultureName() const override { return cultureName; }
    std::string RegionCode() const override { return regionCode; }
    std::string AppVersion() const override { return appVersion; }
    bool IsNetworkReachable() const override { return isNetworkReachable; }

    void KeepScreenOn() override {}
    void OpenUrl(const std::string& url,
                 std::function<void(const std::string&)> onFailed) override {
        // Noted before the outcome is known, so a URL that fails to open is in the list too.
        // `onFailed` then runs at once, before this call returns.
        openedUrls.push_back(url);
        if (!canOpenUrls) onFailed(url);
    }
    void ShowNotification(const std::string& title, const std::string& /*text*/) override {
        notifications.push_back(title);
    }
    // Only raises the flag; the test's process runs on.
    void Quit() override { hasQuit = true; }

    // 16 random bytes make 32 hex digits, so two devices differ unless a test gives them the same
    // identifier.
    std::string identifier = Digest::ToHex(Digest::SecureRandomBytes(16));
    std::string cultureName = "en-GB";
    std::string regionCode = "GB";
    std::string appVersion = "1.0.100";
    bool isNetworkReachable = true;
    bool canOpenUrls = true;

    std::vector<std::string> openedUrls;
    std::vector<std::string> notifications;
    bool hasQuit = false;
};

}  // namespace vusk::test
