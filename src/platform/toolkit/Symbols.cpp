/*
 * Turns a symbol's name into a white picture by drawing the matching character of an icon font.
 * The map from names to characters is read from the font's style sheet at the first lookup and
 * then kept, so Exists and Draw answer from the same data. A name that the map lacks gives a null
 * image.
 */
#include "platform/toolkit/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include "platform/base/Files.h"
#include "platform/base/Text.h"

namespace vusk::Symbols {
namespace {

using Characters = std::map<std::string, QChar, std::less<>>;

/// Only the font's style sheet tells the names of its characters.
Characters ReadStyleSheet() {
    // Captures the name and four hex digits, which fit a single 16-bit QChar: .mdi-close:before
    // with the content "\F101" maps "close" to U+F101.
    const QRegularExpression rule(R"(\.mdi-([\w-]+):before \{\s*content: "\\(\w{4}))");
    const QString styleSheet = ToQt(ReadFile(VUSK_SYMBOL_STYLE_SHEET).value_or(""));
    Characters characters;
    for (const QRegularExpressionMatch& match : rule.globalMatch(styleSheet))
        characters[match.captured(1).toStdString()] =
            QChar(match.captured(2).toUShort(nullptr, 16));
    return characters;
}

const Characters& AllCharacters() {
    static const Characters All = ReadStyleSheet();
    return All;
}

}  // namespace

bool Exists(std::string_view name) {
    return AllCharacters().contains(name);
}

QImage Draw(std::string_view name, int side) {
    const auto found = AllCharacters().find(name);
    if (found == AllCharacters().end()) return {};

    // Outlined at a large size and scaled down, so that hinting does not bend it.
    constexpr int OutlineSize = 512;
    QFont font("Material Design Icons");
    font.setPixelSize(OutlineSize);
    QPainterPath outline;
    outline.addText(0, 0, font, found->second);

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Puts the origin in the middle of the image, where the centred outline then lands whatever
    // its bearings in the font. With a side of 64 the scale is 64 / 512 = 0.125.
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(1.0 * side / OutlineSize, 1.0 * side / OutlineSize);
    painter.fillPath(outline.translated(-outline.boundingRect().center()), Qt::white);
    return image;
}

}  // namespace vusk::Symbols
