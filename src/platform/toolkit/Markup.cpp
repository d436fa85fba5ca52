/*
 * Translates the game's text markup into Qt's styled text, or strips it to plain text. Both ways
 * rely on one pattern for the tags; whatever it doesn't match is treated as text. ToStyledText
 * walks from tag to tag, escaping the text between them and replacing each tag through StyledTag.
 */
#include "platform/toolkit/Markup.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/base/Text.h"
#include "platform/toolkit/Sprites.h"

namespace vusk::Markup {
namespace {

using Match = QRegularExpressionMatch;

// Two further hex digits after a colour are matched but not captured, so "#FF8800CC" gives
// "#FF8800".
const QRegularExpression& TagPattern() {
    static const QRegularExpression Pattern(
        R"re(<color=(?<color>#[0-9a-fA-F]{6}|[a-z]+)(?:[0-9a-fA-F]{2})?>|<size=(?<size>\d+)%>|)re"
        R"re(<sprite name="(?<sprite>[\w/]+)">|(?<end></color>|</size>)|</?[bi]>)re");
    return Pattern;
}

QString Unescaped(QString text) {
    // The ampersand comes last, or "&amp;lt;" would end up as "<" instead of "&lt;".
    return text.replace("&lt;", "<").replace("&amp;", "&");
}

/// Styled text knows seven sizes only.
int NearestSizeStep(int percent) {
    // The result counts from 1: 130 is nearest to 120, the fourth step, and gives 4. On a tie the
    // smaller step wins, so 110 gives 3.
    constexpr std::array Steps{70, 80, 100, 120, 150, 200, 240};
    const auto distance = [percent](int step) { return std::abs(step - percent); };
    return static_cast<int>(std::ranges::min_element(Steps, {}, distance) - Steps.begin()) + 1;
}

QString ImageTag(const QString& name, int pixelSize) {
    const std::string sprite = (name.contains('/') ? name : "inline/" + name).toStdString();
    // A sprite that fails the check leaves nothing in the text.
    if (!Sprites::Check(sprite)) return {};
    return QString(R"(<img src="%1" width="%2" height="%2" align="middle">)")
        .arg(QUrl::fromLocalFile(ToQt(Sprites::PathOf(sprite).string())).toString(),
             QString::number(pixelSize));
}

QString StyledTag(const Match& tag, int pixelSize) {
    if (tag.hasCaptured("color")) return QString("<font color=\"%1\">").arg(tag.captured("color"));
    if (tag.hasCaptured("size"))
        return QString("<font size=\"%1\">").arg(NearestSizeStep(tag.captured("size").toInt()));
    if (tag.hasCaptured("sprite")) return ImageTag(tag.captured("sprite"), pixelSize);
    return tag.hasCaptured("end") ? "</font>" : tag.captured();
}

}  // namespace

std::string Escape(std::string_view plain) {
    // The ampersand goes first here, or the one in a new "&lt;" would be escaped again.
    return Text::Replace(Text::Replace(plain, "&", "&amp;"), "<", "&lt;");
}

QString ToStyledText(const QString& markup, int pixelSize) {
    QString styled;
    qsizetype position = 0;
    const auto appendTextUpTo = [&](qsizetype end) {
        const QString text = Unescaped(markup.mid(position, end - position));
        // Line breaks are replaced after escaping, which would otherwise turn the <br> into
        // visible text.
        styled += text.toHtmlEscaped().replace('\n', "<br>");
    };
    for (const Match& tag : TagPattern().globalMatch(markup)) {
        appendTextUpTo(tag.capturedStart());
        styled += StyledTag(tag, pixelSize);
        position = tag.capturedEnd();
    }
    appendTextUpTo(markup.size());
    return styled;
}

QString ToPlainText(const QString& markup) {
    // Tags are removed before unescaping, so that an escaped "&lt;b>" survives as a visible "<b>".
    return Unescaped(QString(markup).remove(TagPattern()));
}

}  // namespace vusk::Markup
