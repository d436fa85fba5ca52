#pragma once

#include <QString>
#include <string>
#include <string_view>

/// The game's own text markup: `<color=#RRGGBB>`, `<size=70%>`, `<b>`, `<i>` and their closing
/// tags, and `<sprite name="currencies/coins">` (the group "inline" may be left out). Anything else
/// is shown as it is written.
namespace vusk::Markup {

/// Makes text from outside safe to put into markup.
std::string Escape(std::string_view plain);

/// The markup in Qt's styled text, for type of that size.
QString ToStyledText(const QString& markup, int pixelSize);
/// What a reader sees of it.
QString ToPlainText(const QString& markup);

}  // namespace vusk::Markup
