#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/base/Result.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class CoroutineRunner;
class HttpClient;
class ITitleData;
class Settings;

struct TimeCheatDetectionResult {
    bool isLocalTimeValid = false;
};

/// What a web server said the time is, or why it did not.
struct OnlineTimeResult {
    bool success = false;
    std::string error;
    std::int64_t errorResponseCode = -1;
    double onlineSecondsUtc = -1;  // Since 0001-01-01.
    DateTime onlineDateTimeUtc;

    std::string ToString() const;
};

/// Checks the device's clock against the "Date" header of a web server. A device that can get no
/// server time is trusted.
class TimeCheatDetection : public Owner {
public:
    using Callback = std::function<void(TimeCheatDetectionResult)>;
    enum class RequestMethod { Head, Get };

    /// The setting with the address to ask when the title data names none. Without it the backend
    /// is asked.
    static constexpr std::string_view DefaultUrlSetting = "timeCheckUrl";

    /// A check that is asked for while another is under way gets no answer.
    void Check(Callback callback);

    std::string RequestUrl() const;
    /// None, and logged, when the address is not an absolute one.
    std::optional<std::string> Uri() const;

    int wrongTimeThreshold = 10;  // Minutes.
    int timeoutSeconds = 10;

private:
    Routine GetOnlineTime(RequestMethod method, std::string uri,
                          std::function<void(const OnlineTimeResult&)> report);
    bool IsLocalTimeValid() const;

    Inject<ITitleData> titleData;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<HttpClient> http;
    Inject<Settings> settings;

    double lastOnlineSecondsUtc = -1;
    bool gettingOnlineTime = false;
};

}  // namespace vusk
