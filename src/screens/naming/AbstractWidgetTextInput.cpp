/*
 * Checks and confirms a typed or proposed name. A change of the text decides whether the confirm
 * button can be pressed. The button and a valid submit both lead to OnButtonConfirm, which trims
 * the text, turns busy and calls the kind's RequestConfirm; the answer ends the busy state before
 * OnConfirm passes it on.
 */
#include "screens/naming/AbstractWidgetTextInput.h"

#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

namespace {

/// Spaces do not count.
constexpr int MinCharacters = 3;

/// Other white space stays.
std::string TrimSpaces(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  Ab c " the first hit is 2 and the last 5, so 4 characters remain: "Ab c".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void AbstractWidgetTextInput::Awake() {
    buttonConfirm->AddOnClickListener(this, &AbstractWidgetTextInput::OnButtonConfirm);
    buttonRandomize->AddOnClickListener(this, [this] { SetText(GetNextRandom()); });
    inputField->SetCharacterLimit(CharacterLimit());
    inputField->OnValueChanged.Subscribe(this, [this](const std::string& text) {
        // Typing during a request must not switch the button back on.
        if (!isBusy) buttonConfirm->SetButtonInteractable(IsValidInput(text));
    });
    inputField->OnSubmit.Subscribe(this, [this](const std::string& text) {
        if (IsValidInput(text)) OnButtonConfirm();
    });
    buttonConfirm->SetButtonInteractable(false);
    textRule->SetParameterValue("MIN", std::to_string(MinCharacters));
    textRule->SetParameterValue("MAX", std::to_string(CharacterLimit()));
}

void AbstractWidgetTextInput::Start() {
    inputField->Activate();
}

void AbstractWidgetTextInput::SetText(std::string_view value) {
    inputField->SetText(value);
}

bool AbstractWidgetTextInput::IsValidInput(std::string_view input) {
    QString text = QString::fromUtf8(input.data(), std::ssize(input));
    // "A b" fails with 2 characters and "A bc" passes with 3. Three tabs would pass the count, so
    // the trimmed test rejects them.
    return !text.trimmed().isEmpty() && text.remove(' ').size() >= MinCharacters;
}

void AbstractWidgetTextInput::OnButtonConfirm() {
    const std::string text = TrimSpaces(inputField->GetText());
    if (isBusy || QString::fromStdString(text).trimmed().isEmpty()) return;
    SetText(text);
    // Must precede the request: a kind may answer within the call, and the buttons would then stay
    // off.
    SetBusy(true);
    RequestConfirm(text, Guard(this, [this](bool success) {
                       SetBusy(false);
                       OnConfirm(success);
                   }));
}

void AbstractWidgetTextInput::SetBusy(bool value) {
    isBusy = value;
    buttonConfirm->SetButtonInteractable(!value);
    buttonRandomize->SetButtonInteractable(!value);
}

}  // namespace vusk

#include "moc_AbstractWidgetTextInput.cpp"
