#pragma once

#include <string>

#include "platform/toolkit/Localization.h"

namespace vusk {

/// Gives a reminder its words.
class INotificationsLocalizer {
public:
    virtual ~INotificationsLocalizer() = default;

    virtual std::string Localize(const std::string& locaCode) const = 0;
};

/// Takes them from one category of the game's terms.
class NotificationsLocalizer final : public INotificationsLocalizer {
public:
    explicit NotificationsLocalizer(const std::string& category = "Notifications")
        : prefix(category.empty() ? "" : category + '/') {}

    std::string Localize(const std::string& locaCode) const override {
        return Localization::GetTranslation(prefix + locaCode);
    }

private:
    std::string prefix;
};

}  // namespace vusk
