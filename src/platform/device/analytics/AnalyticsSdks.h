#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/net/Json.h"

namespace vusk {

NAMED_ENUM(DependencyStatus, Available, Disabled, Invalid, UpdateRequired, Unavailable);
NAMED_ENUM(ConsentType, AnalyticsStorage, AdStorage, AdUserData, AdPersonalization);

/// The phone's analytics and crash-reporting module.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(const std::map<ConsentType, bool>& isGranted) = 0;
    /// `parameters` is null, or an object of whole numbers, doubles and texts.
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
};

/// The phone's module that tells advertisers which installs and purchases were theirs.
class AttributionSdk {
public:
    struct Configuration {
        std::string appToken;
        std::string environment;
        std::string metaAppId;
        /// Lets the module keep its own log quiet.
        bool allowSuppressLogLevel = false;
        std::function<void(const std::string& line)> onLog;
        std::function<void(const std::string& token)> onEventSuccess;
        std::function<void(const std::string& token, const std::string& response)> onEventFailure;
        std::function<void(const std::string& link)> onDeferredDeepLink;
    };

    /// An event, or the revenue of an ad.
    struct Report {
        /// An event's token, or the source of an ad's revenue.
        std::string kind;
        std::map<std::string, std::string> callbackParameters;
        double revenue = 0;
        std::string currency;
    };

    virtual ~AttributionSdk() = default;

    virtual void Start(Configuration configuration) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void TrackEvent(const Report& event) = 0;
    virtual void TrackAdRevenue(const Report& revenue) = 0;
};

}  // namespace vusk
