#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/Widget.h"

namespace vusk {

class VuskText;

/// Shows the app's version.
class WidgetAppVersion : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The markup for a version such as "2.15.301". A number that it lacks reads -1.
    static std::string Describe(std::string_view version);

    void UpdateVersion();

private:
    void OnEnable() override { UpdateVersion(); }

    TEMPLATE_OPTION(VuskText*, text);
};

}  // namespace vusk
