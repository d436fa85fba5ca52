/*
 * Holds one string of markup and feeds it from three sources. Plain text is escaped and markup is
 * taken as it is; both drop the term, so a later language change or parameter leaves them alone. A
 * term is kept with its escaped parameters and translated again when either the language or a
 * parameter changes. Every route ends in SetContent, which signals only when the string differs.
 */
#include "ui/kit/VuskText.h"

#include "platform/base/Text.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Markup.h"

namespace vusk {

VuskText::VuskText(QQuickItem* parent) : Widget(parent) {}

void VuskText::SetText(std::string_view plain) {
    SetMarkup(Markup::Escape(plain));
}

void VuskText::SetMarkup(std::string_view markup) {
    term.clear();
    SetContent(markup);
}

void VuskText::SetTerm(std::string_view value, const TextParameters& values) {
    for (const auto& [name, plain] : values) parameters[name] = Markup::Escape(plain);
    // The exchange answers the old flag, so only the first term subscribes, however many follow.
    if (!std::exchange(followsLanguage, true))
        Localization::OnLanguageChanged().Subscribe(this, &VuskText::TranslateTerm);
    term = ToQt(value);
    // TranslateTerm does nothing for an empty term, so the previous text has to be cleared here.
    if (term.isEmpty()) SetContent({});
    TranslateTerm();
}

void VuskText::SetParameterValue(std::string name, std::string_view plain) {
    parameters[std::move(name)] = Markup::Escape(plain);
    TranslateTerm();
}

Color VuskText::GetColor() const {
    return FromQt(color);
}

void VuskText::SetColor(Color value) {
    if (std::exchange(color, ToQt(value)) != ToQt(value)) emit colorChanged();
}

QString VuskText::styled(const QString& markup, int pixelSize) {
    return Markup::ToStyledText(markup, pixelSize);
}

QString VuskText::PlainText() const {
    return Markup::ToPlainText(content);
}

void VuskText::AssignTerm(const QString& value) {
    // A piece passes on an empty term when its user gave it a text instead.
    if (value != term) SetTerm(value.toStdString());
}

void VuskText::TranslateTerm() {
    if (!term.isEmpty()) SetContent(Localization::Translate(term.toStdString(), parameters));
}

void VuskText::SetContent(std::string_view markup) {
    const QString next = ToQt(markup);
    if (std::exchange(content, next) != next) emit contentChanged();
}

void VuskTextBubble::SetText2(std::string_view plain) {
    text2->SetText(plain);
    text2->SetActive(!Text::IsBlank(plain));
}

}  // namespace vusk

#include "moc_VuskText.cpp"
