#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AnalyticsSdk;
class AnalyticsSdkTracking;
class ConsentSdk;
class CoroutineRunner;
class Device;
class GameController;
struct ConsentStatus;

/// Has the consent module ask the player when that is needed, passes the answer on to analytics and
/// ads, and takes any answer for the confirmation of the legal policies.
class ConsentController : public Owner {
public:
    void Initialize();

    /// Asks again, for the settings screen.
    void ShowConsentDialog();
    /// The module's start is over, whether or not it worked.
    bool IsInitialized() const { return isInitialized; }
    bool WasConsentDialogueShown() const { return wasConsentDialogueShown; }
    /// False until the player has agreed.
    bool HasConsent() const { return hasConsent; }

    Event<> OnConsentApplied;

private:
    std::string LanguageCode() const;
    void OnSdkReady(const ConsentStatus& status);
    void ShowFirstLayer();
    void ApplyConsent(bool isGranted);
    void UpdateAnalyticsConsent();
    Routine ConfirmLegalPolicies();

    Inject<AnalyticsSdk> analyticsSdk;
    Inject<AnalyticsSdkTracking> analyticsTracking;
    Inject<ConsentSdk> consentSdk;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<GameController> gameController;

    bool isInitialized = false;
    bool wasConsentDialogueShown = false;
    bool isAllConsentApplied = false;
    bool hasConsent = false;
};

}  // namespace vusk
