#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vusk {

class BalancingData;

/// The balancing table that ships with the game. Each reader brings its own default, which is the
/// answer when the key is missing or its value does not parse.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual void Initialize(const std::function<void(bool)>& callback) = 0;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue,
                                  bool showWarning = true) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue, bool showWarning = true) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue, bool showWarning = true) = 0;
    virtual double GetDouble(std::string_view key, double defaultValue,
                             bool showWarning = true) = 0;
    virtual int GetInt(std::string_view key, int defaultValue, bool showWarning = true) = 0;

    virtual BalancingData& GetBalancingData() = 0;
};

}  // namespace vusk
