#pragma once

#include <QImage>
#include <string_view>

/// The small symbols of the packaged icon font, by their names there ("close", "arrow-left"). The
/// game reaches them as the sprites of the group "symbol".
namespace vusk::Symbols {

bool Exists(std::string_view name);
/// The symbol in white, on a square of that many pixels.
QImage Draw(std::string_view name, int side);

}  // namespace vusk::Symbols
