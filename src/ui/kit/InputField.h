#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// A line of text that the player types.
class InputField : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string GetText() const;
    /// Cut to the character limit.
    void SetText(std::string_view value);
    /// 0 lifts the limit.
    void SetCharacterLimit(int limit);
    /// Puts the cursor into it.
    void Activate();

    // What the template reports.
    Q_INVOKABLE void reportChange() const { OnValueChanged(GetText()); }
    Q_INVOKABLE void reportSubmit() const { OnSubmit(GetText()); }

    Event<const std::string&> OnValueChanged;
    /// The enter key.
    Event<const std::string&> OnSubmit;

private:
    TEMPLATE_FIELD(QQuickItem*, textInput);
};

}  // namespace vusk
