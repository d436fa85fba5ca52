#pragma once

#include <optional>

#include "platform/device/analytics/AnalyticsSdks.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ProfileFiles;

/// Both analytics modules, for the desktop. Nothing leaves the machine: each call becomes a line of
/// JSON in a file of the profile.
class SimulatedAnalytics final : public AnalyticsSdk, public AttributionSdk {
public:
    static constexpr std::string_view File = "device/analytics.jsonl";

    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
    void ReportUncaughtExceptionsAsFatal() override {}
    void SetUserId(const std::string& userId) override;
    void SetConsent(const std::map<ConsentType, bool>& isGranted) override;
    void LogEvent(const std::string& name, const Json& parameters) override;

    void Start(Configuration given) override;
    bool IsEnabled() const override { return attribution.has_value(); }
    void TrackEvent(const Report& event) override;
    void TrackAdRevenue(const Report& revenue) override { Note("adRevenue", revenue); }

private:
    void Note(const char* what, const Report& report) const;
    void Note(const Json& line) const;

    Inject<ProfileFiles> files;

    std::optional<Configuration> attribution;
};

}  // namespace vusk
