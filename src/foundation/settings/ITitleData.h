#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace vusk {

struct SeasonalEventsConfig;

/// The settings that the operators can change on the backend at any time. A key that is missing or
/// does not parse silently gives the reader's default, as all do before the first load.
class ITitleData {
public:
    virtual ~ITitleData() = default;

    virtual void Load() = 0;
    /// True from the first answer on.
    virtual bool IsLoaded() const = 0;

    virtual const SeasonalEventsConfig& GetSeasonalEventsConfig() const = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual double GetDouble(std::string_view key, double defaultValue) const = 0;

    /// Raised after every load, with whether it succeeded.
    Event<bool> OnDataLoaded;
};

}  // namespace vusk
