#include "platform/device/analytics/SimulatedAnalytics.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/ProfileFiles.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

void SimulatedAnalytics::SetUserId(const std::string& userId) {
    Note({{"userId", userId}});
}

void SimulatedAnalytics::SetConsent(const std::map<ConsentType, bool>& isGranted) {
    Note({{"consent", ToJson(isGranted)}});
}

void SimulatedAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    Note({{"event", name}, {"parameters", parameters}});
}

void SimulatedAnalytics::Start(Configuration given) {
    attribution = std::move(given);
    if (attribution->onLog)
        attribution->onLog(
            fmt::format("started in {}, writing to {}", attribution->environment, File));
}

void SimulatedAnalytics::TrackEvent(const Report& event) {
    Note("attribution", event);
    if (attribution && attribution->onEventSuccess) attribution->onEventSuccess(event.kind);
}

void SimulatedAnalytics::Note(const char* what, const Report& report) const {
    if (!IsEnabled()) return;
    Note({{what, report.kind},
          {"parameters", ToJson(report.callbackParameters)},
          {"revenue", report.revenue},
          {"currency", report.currency}});
}

void SimulatedAnalytics::Note(const Json& line) const {
    if (const auto written = AppendToLog(files->PathOf(File), DumpJson(line)); !written)
        Log::Warning("{}", written.Error());
}

}  // namespace vusk
