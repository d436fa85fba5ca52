/*
 * Finds drawings by name, rasterises them for a box of pixels, tints them and keeps the results in
 * Qt's global pixmap cache. Render looks in the cache first, then checks the name, then draws;
 * names in the symbol group go to the icon font and others to SVG files.
 */
#include "platform/toolkit/Sprites.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Symbols.h"

namespace vusk::Sprites {
namespace {

constexpr int CacheKilobytes = 96 * 1024;
constexpr std::string_view SymbolGroup = "symbol/";

QImage Rasterise(std::string_view name, QSize box, Qt::AspectRatioMode fit) {
    // A symbol is drawn to the shorter side of the box, whatever the fit.
    if (name.starts_with(SymbolGroup))
        return Symbols::Draw(name.substr(SymbolGroup.size()), std::min(box.width(), box.height()));

    QSvgRenderer drawing(ToQt(PathOf(name).string()));
    if (!drawing.isValid()) return {};
    // A drawing of 200x100 in a box of 64x64 becomes 64x32, or 128x64 when it is to cover the box.
    // A very thin one could round to 0, hence the minimum of 1.
    const QSize size = drawing.viewBoxF().size().scaled(box, fit).toSize().expandedTo({1, 1});
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

QImage Tinted(QImage image, const QColor& tint) {
    // Expects 32-bit premultiplied pixels. As both factors are premultiplied, a plain product per
    // channel stays so: opaque white times white at alpha 128 gives 128 in all four.
    const QRgb factor = qPremultiply(tint.rgba());
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    return image;
}

}  // namespace

std::filesystem::path PathOf(std::string_view name) {
    return ContentPath(fmt::format("art/{}.svg", name));
}

bool Exists(std::string_view name) {
    if (name.starts_with(SymbolGroup)) return Symbols::Exists(name.substr(SymbolGroup.size()));
    // Names can come from the backend, so none may lead out of the folder.
    std::error_code ignored;
    return !Text::Contains(name, "..") && std::filesystem::is_regular_file(PathOf(name), ignored);
}

bool Check(std::string_view name) {
    if (name.empty()) return false;
    if (Exists(name)) return true;
    Log::Error("Missing sprite: {}", name);
    return false;
}

QImage Render(std::string_view name, QSize box, const QColor& tint, Qt::AspectRatioMode fit) {
    if (box.isEmpty()) return {};
    const QString key = ToQt(fmt::format("sprite {} {}x{} {:x} {}", name, box.width(), box.height(),
                                         tint.rgba(), static_cast<int>(fit)));
    // A hit returns before Check, so it needs no look at the disk.
    if (QPixmap cached; QPixmapCache::find(key, &cached)) return cached.toImage();
    if (!Check(name)) return {};

    // The inner call is white, so the recursion ends after one step. It also caches the white
    // version, from which further tints are made without parsing the SVG again.
    const QImage image = tint == Qt::white ? Rasterise(name, box, fit)
                                           : Tinted(Render(name, box, Qt::white, fit), tint);
    // Set before the insertion, which would otherwise meet Qt's much smaller default limit.
    QPixmapCache::setCacheLimit(CacheKilobytes);
    QPixmapCache::insert(key, QPixmap::fromImage(image, Qt::NoFormatConversion));
    return image;
}

}  // namespace vusk::Sprites
