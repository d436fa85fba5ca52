#pragma once

#include <QColor>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

/// A text on the screen; a `TextFace` in its template draws it. It shows whichever it was given
/// last: plain text, the game's markup, or a term, which follows the language.
class VuskText : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ PlainText WRITE AssignText NOTIFY contentChanged)
    Q_PROPERTY(QString markup READ Content WRITE AssignMarkup NOTIFY contentChanged)
    Q_PROPERTY(QString term READ Term WRITE AssignTerm NOTIFY contentChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)

public:
    explicit VuskText(QQuickItem* parent = nullptr);

    /// What the player reads, without tags.
    std::string GetText() const { return PlainText().toStdString(); }
    /// Shown exactly as it is written: right for names, streets and all else from outside.
    void SetText(std::string_view plain);
    /// For text with `<color>`, `<size>` or `<sprite>` tags; see `Markup::Escape`.
    void SetMarkup(std::string_view markup);
    /// The term's text is markup, its parameters are plain. Parameters set earlier are kept.
    void SetTerm(std::string_view value, const TextParameters& values = {});
    void SetParameterValue(std::string name, std::string_view plain);

    Color GetColor() const;
    void SetColor(Color value);

    Q_INVOKABLE static QString styled(const QString& markup, int pixelSize);

signals:
    void contentChanged();
    void colorChanged();

private:
    QString PlainText() const;
    const QString& Content() const { return content; }
    const QString& Term() const { return term; }
    void AssignText(const QString& plain) { SetText(plain.toStdString()); }
    void AssignMarkup(const QString& markup) { SetMarkup(markup.toStdString()); }
    void AssignTerm(const QString& value);
    void TranslateTerm();
    void SetContent(std::string_view markup);

    QString content;  // Always markup: plain text is escaped.
    QString term;
    TextParameters parameters;
    QColor color = Qt::black;
    bool followsLanguage = false;
};

/// A speech bubble with a second line that shows only when there is something to say.
class VuskTextBubble : public VuskText {
    Q_OBJECT
    QML_ELEMENT

public:
    std::string GetText2() const { return text2->GetText(); }
    void SetText2(std::string_view plain);

private:
    TEMPLATE_FIELD(VuskText*, text2);
};

}  // namespace vusk
