/*
 * Converts route tables to and from JSON text, with a fast way for the usual form and the general
 * JSON mapping for everything else. The writer builds the text by hand, and `DirectReader` accepts
 * just that layout, so the literals in both must change together. When the direct reader refuses a
 * text, the general parser reads it again from the start, so a refusal costs time but is no error
 * in itself.
 */
#include "state/saving/PathsAndPatrols.h"

#include <fmt/compile.h>

#include <cctype>
#include <charconv>

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

void AppendPoint(std::string& text, Vector2d point) {
    // Whole and non-finite numbers have stored forms of their own.
    const auto isPlain = [](double value) {
        return std::isfinite(value) && value != std::trunc(value);
    };
    // Both coordinates must qualify: (1.5, 2.25) becomes {"x":1.5,"y":2.25} here, while (1.5, 2)
    // goes the general way as a whole point.
    if (isPlain(point.x) && isPlain(point.y))
        text += fmt::format(FMT_COMPILE(R"({{"x":{},"y":{}}})"), point.x, point.y);
    else text += ToJsonText(point);
}

// Decides by the last character instead of a counter: right after an opening bracket or brace no
// comma is due. The text must not be empty.
void Separate(std::string& text) {
    if (text.back() != '[' && text.back() != '{') text += ',';
}

/// Reads a table in the very form that `ToJsonText` writes, and refuses any other: white space,
/// escapes, other members or their order, nulls, whole numbers, a repeated GUID.
class DirectReader {
public:
    explicit DirectReader(std::string_view text) : text(text) {}

    std::optional<PlayerPaths> Read() {
        PlayerPaths table;
        if (!Skip(R"({"dataVersion":)") || !ReadInteger(table.dataVersion) ||
            !Skip(R"(,"paths":{)"))
            return std::nullopt;
        // The closing braces are tried first, so an empty table ends at once. After a comma a GUID
        // must follow, which refuses a trailing comma.
        for (bool isFirst = true; !Skip("}}"); isFirst = false) {
            std::string guid;
            // The check for a repeated GUID has to precede the lookup below, which inserts the
            // key.
            if ((!isFirst && !Skip(",")) || !ReadGuid(guid) || !Skip(":[") ||
                table.paths.contains(guid))
                return std::nullopt;
            std::vector<Vector2d>& route = table.paths[guid];
            for (bool isFirstPoint = true; !Skip("]"); isFirstPoint = false) {
                Vector2d& point = route.emplace_back();
                if ((!isFirstPoint && !Skip(",")) || !Skip(R"({"x":)") || !ReadDecimal(point.x) ||
                    !Skip(R"(,"y":)") || !ReadDecimal(point.y) || !Skip("}"))
                    return std::nullopt;
            }
        }
        // Text left over after the closing braces makes the whole read fail.
        if (position != text.size()) return std::nullopt;
        return table;
    }

private:
    // Moves the position only on a match, so callers can probe for optional pieces and go on from
    // the same place.
    bool Skip(std::string_view expected) {
        if (!text.substr(position).starts_with(expected)) return false;
        position += expected.size();
        return true;
    }

    bool ReadInteger(int& value) {
        const char* begin = text.data() + position;
        const char* end = text.data() + text.size();
        // A sign or a leading zero is left to the general way.
        const bool hasLeadingZero = end - begin > 1 && begin[0] == '0' &&
                                    std::isdigit(static_cast<unsigned char>(begin[1]));
        if (begin == end || *begin == '-' || hasLeadingZero) return false;
        // Stops at the first character that is no digit: of "1.5" it takes the 1, and the caller's
        // next `Skip` then refuses the ".5".
        const auto [stop, problem] = std::from_chars(begin, end, value);
        if (problem != std::errc{}) return false;
        position += static_cast<std::size_t>(stop - begin);
        return true;
    }

    /// A JSON number with a fraction or an exponent. The general way reads whole numbers apart.
    bool ReadDecimal(double& value) {
        // Checks the JSON grammar by hand first, as `from_chars` alone is looser. "-0.5" and "1e5"
        // pass, "05.1" fails on its leading zero, and "12" is refused at the end because it has
        // neither fraction nor exponent.
        const std::size_t start = position;
        bool isDecimal = false;
        Skip("-");
        if (!Digits(false)) return false;
        if (Skip(".")) {
            if (!Digits(true)) return false;
            isDecimal = true;
        }
        if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
            ++position;
            if (!Skip("-")) Skip("+");
            if (!Digits(true)) return false;
            isDecimal = true;
        }
        const char* begin = text.data() + start;
        const char* end = text.data() + position;
        // A number outside the range of a double, such as 1e999, reports a problem here and is
        // refused.
        const auto [stop, problem] = std::from_chars(begin, end, value);
        return isDecimal && problem == std::errc{} && stop == end;
    }

    /// One or more digits; without `mayLead`, a leading zero must stand alone.
    bool Digits(bool mayLead) {
        const std::size_t start = position;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') ++position;
        if (position == start) return false;
        // "0" passes either way, but "05" passes only with `mayLead`, as in the fraction of 1.05.
        return mayLead || text[start] != '0' || position - start == 1;
    }

    /// Plain printable ASCII, as GUIDs are.
    bool ReadGuid(std::string& guid) {
        if (!Skip("\"")) return false;
        const std::size_t start = position;
        while (position < text.size() && text[position] != '"') {
            const char c = text[position];
            // Refusing the backslash means the GUID can be copied as it stands, with nothing to
            // unescape.
            if (c < ' ' || c > '~' || c == '\\') return false;
            ++position;
        }
        guid = text.substr(start, position - start);
        // Fails when the text ended before the closing quote.
        return Skip("\"");
    }

    std::string_view text;
    std::size_t position = 0;
};

template <class Holder>
Result<> ReadTable(std::string_view text, Holder& table) {
    // `table` is assigned only after a complete direct read, so a refusal halfway leaves nothing
    // behind in it.
    if (auto direct = DirectReader(text).Read()) {
        if constexpr (std::is_same_v<Holder, std::optional<PlayerPaths>>)
            table = std::move(*direct);
        else table = std::make_shared<PlayerPaths>(std::move(*direct));
        return {};
    }
    // The explicit template argument picks the general template; a plain call would choose the
    // overloads below and recurse without end.
    return FromJsonText<Holder>(text, table);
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
        // The general conversion quotes the GUID and escapes it where needed; a table with an
        // escaped one is later read the general way.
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

Result<> FromJsonText(std::string_view text, std::shared_ptr<PlayerPaths>& table) {
    return ReadTable(text, table);
}

Result<> FromJsonText(std::string_view text, std::optional<PlayerPaths>& table) {
    return ReadTable(text, table);
}

}  // namespace vusk
