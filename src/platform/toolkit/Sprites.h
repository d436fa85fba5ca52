#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string_view>

/// The game's drawings by name: "units/fire_engine" is "content/art/units/fire_engine.svg". The
/// group "symbol" holds the icon font's symbols, in white.
namespace vusk::Sprites {

bool Exists(std::string_view name);
std::filesystem::path PathOf(std::string_view name);

/// The drawing, fitted to a box of pixels and multiplied by `tint`. Each size is rasterised once.
/// A missing sprite is logged as an error and gives a null image; the empty name gives one quietly.
QImage Render(std::string_view name, QSize box, const QColor& tint = Qt::white,
              Qt::AspectRatioMode fit = Qt::KeepAspectRatio);

/// Logs the error for a name that is neither empty nor a sprite, and answers whether it is a
/// sprite.
bool Check(std::string_view name);

}  // namespace vusk::Sprites
