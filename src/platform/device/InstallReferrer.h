#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vusk {

/// Where the app store says that an installation came from.
class InstallReferrer {
public:
    /// What the store tells of the installation.
    struct Details {
        std::string installReferrer;
        std::int64_t referrerClickTimestampSeconds = 0;
        std::int64_t installBeginTimestampSeconds = 0;
        std::int64_t referrerClickTimestampServerSeconds = 0;
        std::int64_t installBeginTimestampServerSeconds = 0;
        std::string installVersion;
        bool googlePlayInstant = false;
    };

    /// The store's answer codes.
    static constexpr int ResponseOk = 0;
    static constexpr int ResponseServiceUnavailable = 1;
    static constexpr int ResponseFeatureNotSupported = 2;

    /// Either the details, or why there are none.
    struct Answer {
        std::optional<Details> details;
        std::string errorMessage;
        int responseCode = ResponseOk;
    };

    virtual ~InstallReferrer() = default;
    virtual void Query(std::function<void(const Answer&)> callback) = 0;
};

/// A desktop installation comes from no store.
class DesktopInstallReferrer final : public InstallReferrer {
public:
    void Query(std::function<void(const Answer&)> callback) override {
        callback({.errorMessage = "This device has no app store that knows the installation.",
                  .responseCode = ResponseFeatureNotSupported});
    }
};

}  // namespace vusk
