#include "platform/net/JsonMapping.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vusk {
namespace {

/// Copying and writing a document recurse, so one from outside must not nest without end.
constexpr int DeepestNesting = 100;

/// On a thread without a game, such as the local server's, there is no device, and a local date
/// keeps the offset that it has.
DateTime InDeviceZone(const DateTime& value) {
    return Engine::IsRunning() ? Time::InDeviceZone(value) : value;
}

/// Builds a document from the parser's events. The library's own builder copies all that an
/// ordered object holds whenever it grows, which is most of the time a large document takes.
class DocumentBuilder {
public:
    Result<Json> Parse(std::string_view text) {
        if (!Json::sax_parse(text, this)) return Failure{error};
        return std::move(values.back());
    }

    // NOLINTBEGIN(readability-identifier-naming): the parser calls these by name.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string& /*text*/) { return Add(value); }
    bool string(const std::string& value) { return Add(value); }
    static bool binary(const Json::binary_t& /*value*/) { return false; }
    bool start_array(std::size_t /*size*/) { return Open(); }
    bool start_object(std::size_t /*size*/) { return Open(); }

    bool key(const std::string& name) {
        keys.push_back(name);
        return true;
    }

    bool end_array() {
        const auto first = Close();
        Json::array_t array(std::move_iterator(first), std::move_iterator(values.end()));
        values.erase(first, values.end());
        return Add(std::move(array));
    }

    bool end_object() {
        const auto first = Close();
        const auto firstKey = keys.end() - (values.end() - first);
        Json::object_t object;
        object.reserve(static_cast<std::size_t>(values.end() - first));
        for (auto value = first; value != values.end(); ++value)
            object[firstKey[value - first]] = std::move(*value);
        keys.erase(firstKey, keys.end());
        values.erase(first, values.end());
        return Add(std::move(object));
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& cause) {
        error = cause.what();
        return false;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    template <class T>
    bool Add(T&& value) {
        values.emplace_back(std::forward<T>(value));
        return true;
    }

    bool Open() {
        openedAt.push_back(std::ssize(values));
        if (std::ssize(openedAt) > DeepestNesting) error = "the document is nested too deeply";
        return error.empty();
    }

    /// Answers the first value of the innermost list or object.
    std::vector<Json>::iterator Close() {
        const auto first = values.begin() + openedAt.back();
        openedAt.pop_back();
        return first;
    }

    /// Those of all the lists and objects that are still open.
    std::vector<Json> values;
    std::vector<std::string> keys;
    std::vector<std::ptrdiff_t> openedAt;
    std::string error;
};

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    return DocumentBuilder().Parse(text);
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& json, std::string_view key) {
    static const Json missing;
    if (!json.is_object()) return missing;
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>())
        if (name == key) return value;
    return missing;
}

void JsonFields::NullIfEmpty(std::string_view key, std::string& member) {
    if (target && member.empty()) Put(key, nullptr);
    else (*this)(key, member);
}

std::string_view JsonFields::Renamed(std::string_view key, std::string_view formerKey) const {
    if (!source) return key;
    std::string_view latest = key;
    for (const auto& member : source->get_ref<const Json::object_t&>())
        if (member.first == key || member.first == formerKey) latest = member.first;
    return latest;
}

void JsonFields::Put(std::string_view key, Json value) {
    detail::AppendMember(*target, std::string(key), std::move(value));
}

const Json* JsonFields::Stored(std::string_view key) const {
    if (!outcome) return nullptr;
    const Json* similar = nullptr;
    for (const auto& [name, value] : source->get_ref<const Json::object_t&>()) {
        if (name == key) return &value;
        if (ignoresKeyCase && !similar && Text::EqualsIgnoreCase(name, key)) similar = &value;
    }
    return similar;
}

void JsonFields::Report(std::string_view key, const Result<>& result) {
    if (!result) outcome = detail::Within(key, result.Error());
}

namespace detail {

void AppendMember(Json& object, std::string key, Json value) {
    auto& members = object.get_ref<Json::object_t&>();
    if (members.size() == members.capacity()) {
        // The members' keys are const, so growing on its own the vector would copy every value.
        constexpr std::size_t FirstCapacity = 4;
        Json::object_t grown;
        grown.reserve(std::max(FirstCapacity, members.size() * 2));
        for (auto& [name, member] : members) grown.emplace_back(name, std::move(member));
        members.swap(grown);
    }
    members.emplace_back(std::move(key), std::move(value));
}

Json WriteValue(bool value) {
    return value;
}

Json WriteValue(std::int64_t value) {
    return value;
}

Json WriteValue(float value) {
    // By way of its shortest text, so that 0.1f is stored as 0.1 and not 0.10000000149011612.
    char text[32];
    double widened = value;
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), value).ptr, widened);
    return WriteValue(widened);
}

Json WriteValue(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json WriteValue(std::string_view value) {
    return value;
}

Json WriteValue(const DateTime& value) {
    return InDeviceZone(value).ToString();
}

Json WriteValue(Vector2d value) {
    Json::object_t object;
    object.reserve(2);
    object.emplace_back("x", WriteValue(value.x));
    object.emplace_back("y", WriteValue(value.y));
    return object;
}

Result<> ReadValue(const Json& json, bool& value) {
    if (!json.is_boolean()) return WrongType(json, "true or false");
    value = json.get<bool>();
    return {};
}

Result<> ReadValue(const Json& json, float& value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    double wide = 0;
    auto read = ReadValue(json, wide);
    if (read)
        value =
            static_cast<float>(std::isfinite(wide) ? std::clamp(wide, -Largest, Largest) : wide);
    return read;
}

Result<> ReadValue(const Json& json, double& value) {
    using Limits = std::numeric_limits<double>;
    if (json.is_number()) value = json.get<double>();
    else if (json == "NaN") value = Limits::quiet_NaN();
    else if (json == "Infinity") value = Limits::infinity();
    else if (json == "-Infinity") value = -Limits::infinity();
    else return WrongType(json, "a number");
    return {};
}

Result<> ReadValue(const Json& json, std::string& value) {
    if (json.is_null()) value.clear();
    else if (json.is_string()) value = json.get_ref<const std::string&>();
    else return WrongType(json, "a text");
    return {};
}

Result<> ReadValue(const Json& json, DateTime& value) {
    const auto parsed =
        json.is_string() ? DateTime::Parse(json.get_ref<const std::string&>()) : std::nullopt;
    if (!parsed) return WrongType(json, "a date");
    value = InDeviceZone(*parsed);
    return {};
}

Result<> ReadValue(const Json& json, Vector2d& value) {
    if (!json.is_object()) return WrongType(json, "a pair of coordinates");
    JsonFields field(json);
    field("x", value.x);
    field("y", value.y);
    return field.Outcome();
}

Result<std::int64_t> ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    if (!json.is_number_integer()) return WrongType(json, "a whole number");
    const auto value = json.get<std::int64_t>();
    const bool hasWrapped = json.is_number_unsigned() && value < 0;
    if (hasWrapped || value < min || value > max) return Failure{"the number is out of range"};
    return value;
}

Failure WrongType(const Json& json, std::string_view expected) {
    return {fmt::format("expected {}, found {}", expected, json.type_name())};
}

Failure Within(std::string_view place, const std::string& error) {
    return {fmt::format("{}: {}", place, error)};
}

}  // namespace detail
}  // namespace vusk
