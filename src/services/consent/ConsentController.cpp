/*
 * Connects to the consent sdk, gets an answer from its stored choice or from its dialog, and
 * spreads it through ApplyConsent. Analytics may become ready before or after that answer, so
 * UpdateAnalyticsConsent runs at both moments and does nothing while analytics is not ready.
 */
#include "services/consent/ConsentController.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/analytics/AnalyticsSdks.h"
#include "platform/device/consent/ConsentSdk.h"
#include "services/tracking/AnalyticsSdkTracking.h"

namespace vusk {

void ConsentController::Initialize() {
    Log::Info("[Consent] ConsentController.InitializeConsent()");
    analyticsTracking->OnInitialized.Subscribe(this, &ConsentController::UpdateAnalyticsConsent);
    UpdateAnalyticsConsent();

    consentSdk->Connect(LanguageCode(), Guard(this, [this](const Result<ConsentStatus>& status) {
                            if (status) OnSdkReady(*status);
                            else Log::Error("[Consent] Error on initialize: {}", status.Error());
                            // Set last and also after an error, so whoever waits for it is not
                            // held up, and finds the dialog flag already up to date.
                            isInitialized = true;
                        }));
}

std::string ConsentController::LanguageCode() const {
    // Keeps the part before the first hyphen: "pt-BR" gives "pt".
    return Text::Split(device->CultureName(), '-').front();
}

void ConsentController::OnSdkReady(const ConsentStatus& status) {
    Log::Info("[Consent] Initialize returned with status: {}",
              status.shouldCollectConsent ? "must ask" : "settled");
    if (status.shouldCollectConsent) ShowFirstLayer();
    else ApplyConsent(status.storedChoice.value_or(true));
}

void ConsentController::ShowConsentDialog() {
    // Connects again if the start failed, so the player can still reach the dialog later.
    if (consentSdk->IsConnected()) return ShowFirstLayer();
    consentSdk->Connect(LanguageCode(), Guard(this, [this](const Result<ConsentStatus>& status) {
                            if (status) ShowFirstLayer();
                            else Log::Error("Failed to initialize. Cannot show consent dialog.");
                        }));
}

void ConsentController::ShowFirstLayer() {
    wasConsentDialogueShown = true;
    Log::Info("[Consent] ShowConsentDialog");
    consentSdk->ShowFirstLayer(Guard(this, [this](bool isAccepted) {
        Log::Info("[Consent] ShowFirstLayer.status: {}", isAccepted ? "accepted" : "refused");
        // Runs for a refusal too, since any answer confirms the policies.
        coroutineRunner->StartRoutine(ConfirmLegalPolicies());
        ApplyConsent(isAccepted);
    }));
}

Routine ConsentController::ConfirmLegalPolicies() {
    // The dialog can be answered before the save game is there, so the confirmation waits for it.
    co_await Until{[this] { return gameController->GetSaveGame() != nullptr; }};
    co_await Frames{1};
    gameController->ConfirmLegalPolicies();
}

void ConsentController::ApplyConsent(bool isGranted) {
    Log::Info("[Consent] ApplyConsent");
    isAllConsentApplied = true;
    // Must precede the two calls below, because analytics and the event's listeners read the new
    // value.
    hasConsent = isGranted;
    UpdateAnalyticsConsent();
    OnConsentApplied();
}

void ConsentController::UpdateAnalyticsConsent() {
    Log::Info("[Consent] IsReady: {}, isConsentApplied: {}", analyticsTracking->IsReady(),
              isAllConsentApplied);
    if (!analyticsTracking->IsReady()) return;
    std::map<ConsentType, bool> consents;
    // One answer covers every type; before any answer that means refusal for all.
    for (const ConsentType type : EnumValues<ConsentType>()) consents[type] = hasConsent;
    analyticsSdk->SetConsent(consents);
}

}  // namespace vusk
