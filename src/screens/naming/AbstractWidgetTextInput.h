#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class InputField;
class VuskButton;
class VuskText;

/// A field for a name, with a button that proposes one and a button that confirms it. A kind sets
/// the length, the proposals and what confirming does; both buttons rest until that has answered.
class AbstractWidgetTextInput : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void SetText(std::string_view value);

    /// With whether the name was taken.
    Event<bool> OnConfirm;

protected:
    using Done = std::function<void(bool success)>;

    virtual int CharacterLimit() const = 0;
    virtual std::string GetNextRandom() const = 0;
    /// The callback may be kept beyond the widget's life.
    virtual void RequestConfirm(const std::string& text, Done callback) = 0;

private:
    static bool IsValidInput(std::string_view input);

    void Awake() override;
    void Start() override;
    void OnButtonConfirm();
    void SetBusy(bool value);

    TEMPLATE_FIELD(InputField*, inputField);
    TEMPLATE_FIELD(VuskButton*, buttonRandomize);
    TEMPLATE_FIELD(VuskButton*, buttonConfirm);
    TEMPLATE_FIELD(VuskText*, textRule);

    bool isBusy = false;
};

}  // namespace vusk
