/*
 * Gives templates a text that follows its term, its own parameters and the current language. A
 * change to any of them emits textChanged, on which bindings read the text anew; the translated
 * text is not stored here, so each read translates again.
 */
#include "platform/toolkit/Translation.h"

#include "platform/base/Text.h"

namespace vusk {

Translation::Translation(QObject* parent) : QObject(parent) {
    Localization::OnLanguageChanged().Subscribe(this, &Translation::textChanged);
}

void Translation::SetTerm(const QString& value) {
    if (term == value) return;
    term = value;
    emit textChanged();
}

void Translation::SetParameterValue(std::string name, std::string value) {
    parameters[std::move(name)] = std::move(value);
    emit textChanged();
}

QString Translation::LanguageName() {
    return ToQt(Localization::CurrentLanguage().name);
}

QString Translation::translate(const QString& anyTerm, const QString& language) const {
    return ToQt(Localization::Translate(anyTerm.toStdString(), parameters, language.toStdString()));
}

}  // namespace vusk

#include "moc_Translation.cpp"
