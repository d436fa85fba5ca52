#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/toolkit/Localization.h"

namespace vusk {

/// One translated text with its own named parameters, which go before the global ones. A template
/// binds a label to `text` and hands the translation to its class, which sets the parameters:
///
///     Text { text: daysLeft.text; Translation { id: daysLeft; term: "Popups/DaysLeft" } }
class Translation : public QObject, public Owner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString term READ Term WRITE SetTerm NOTIFY textChanged)
    Q_PROPERTY(QString text READ GetText NOTIFY textChanged)
    Q_PROPERTY(QString language READ LanguageName NOTIFY textChanged)

public:
    explicit Translation(QObject* parent = nullptr);

    QString Term() const { return term; }
    void SetTerm(const QString& value);
    void SetParameterValue(std::string name, std::string value);

    QString GetText() const { return translate(term, {}); }
    static QString LanguageName();

    Q_INVOKABLE QString translate(const QString& anyTerm, const QString& language) const;

signals:
    void textChanged();

private:
    QString term;
    TextParameters parameters;
};

}  // namespace vusk
