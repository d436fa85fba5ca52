#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class InputField;
class VuskButton;

/// One choice out of a list of texts, which opens at a tap.
class VuskDropdown : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// Where the open list goes, so that nothing clips or covers it.
    Q_PROPERTY(QQuickItem* overlay READ Overlay CONSTANT)

public:
    /// Selects the first one.
    void SetOptions(const std::vector<std::string>& texts);
    /// Empty when no option is selected.
    std::string Value() const { return options.value(selectedIndex).toStdString(); }
    /// An unknown text selects none.
    void SetValue(std::string_view text);
    int ValueInt() const { return selectedIndex; }
    void SetValueInt(int index);
    Q_INVOKABLE void choose(int index) { SetValueInt(index); }

    /// `Choice` is an enumeration whose values are the options' indexes.
    template <class Choice, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        onValueChanged.Subscribe(owner,
                                 [listener](int index) { listener(static_cast<Choice>(index)); });
    }

private:
    static QQuickItem* Overlay();

    TEMPLATE_STATE(QStringList, options);
    TEMPLATE_STATE(int, selectedIndex);
    Event<int> onValueChanged;
};

/// A choice and the button that acts on it.
class VuskDropdownWithButton : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    VuskButton& GetVuskButton() const { return *vuskButton; }
    VuskDropdown& GetVuskDropdown() const { return *vuskDropdown; }

private:
    TEMPLATE_FIELD(VuskButton*, vuskButton);
    TEMPLATE_FIELD(VuskDropdown*, vuskDropdown);
};

/// The same with a typed value beside the choice.
class VuskInputFieldDropdownWithButton : public VuskDropdownWithButton {
    Q_OBJECT
    QML_ELEMENT

public:
    InputField& GetInputField() const { return *inputField; }

private:
    TEMPLATE_FIELD(InputField*, inputField);
};

}  // namespace vusk
