#include "state/saving/PathsAndPatrols.h"

#include <fmt/compile.h>

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

void AppendPoint(std::string& text, Vector2d point) {
    // Whole and non-finite numbers have stored forms of their own.
    const auto isPlain = [](double value) {
        return std::isfinite(value) && value != std::trunc(value);
    };
    if (isPlain(point.x) && isPlain(point.y))
        text += fmt::format(FMT_COMPILE(R"({{"x":{},"y":{}}})"), point.x, point.y);
    else text += ToJsonText(point);
}

void Separate(std::string& text) {
    if (text.back() != '[' && text.back() != '{') text += ',';
}

}  // namespace

void PlayerPaths::MapJson(JsonFields& field) {
    field("dataVersion", dataVersion);
    field("paths", paths);
}

std::string ToJsonText(const PlayerPaths& table) {
    std::string text = fmt::format(R"({{"dataVersion":{},"paths":{{)", table.dataVersion);
    for (const auto& [guid, route] : table.paths) {
        Separate(text);
        text += ToJsonText(guid) + ":[";
        for (const Vector2d point : route) {
            Separate(text);
            AppendPoint(text, point);
        }
        text += ']';
    }
    text += "}}";
    return text;
}

}  // namespace vusk
