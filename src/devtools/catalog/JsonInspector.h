#pragma once

#include <string>

#include "platform/toolkit/Widget.h"

namespace vusk {

class InputField;
class VuskButton;

/// Reads an operations table that a developer pastes as JSON, and logs what it holds.
class JsonInspector : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Logs the table that the text holds, or why it holds none.
    static void ImportOps(const std::string& text);

private:
    void Awake() override;

    TEMPLATE_FIELD(VuskButton*, buttonImport);
    TEMPLATE_FIELD(InputField*, inputField);
};

}  // namespace vusk
