#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// Stands in for something that a phone would show by itself: a sign-in, a payment sheet, an ad. It
/// covers the game, says that it is simulated, and offers each outcome as a button.
class SimulatedSheet : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Outcome {
        std::string label;
        std::function<void()> action;
    };

    /// The chosen outcome's action runs once, unless `owner` is gone by then. What would fill the
    /// phone's screen, as an ad does, hides the game altogether.
    static void Show(const Owner* owner, std::string_view title, std::string_view text,
                     std::vector<Outcome> outcomes, bool fillsScreen = false);
    /// A text of these sheets. Like the phone's own, they speak the device's language whatever
    /// the game is set to, and English where the game does not speak the device's.
    static std::string Translate(std::string_view term, const TextParameters& parameters = {});

    Q_INVOKABLE void choose(int index);

private:
    TEMPLATE_STATE(QString, mark);
    TEMPLATE_STATE(QString, title);
    TEMPLATE_STATE(QString, text);
    TEMPLATE_STATE(QStringList, labels);
    TEMPLATE_STATE(bool, fillsScreen);

    Lifetime asker;
    std::vector<Outcome> outcomes;
};

}  // namespace vusk
