#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/NamedEnum.h"
#include "platform/base/Text.h"
#include "platform/base/Vectors.h"
#include "platform/net/Json.h"

// Maps records to JSON and back. A record lists its members once, for both directions:
//
//     void PlayerArea::MapJson(JsonFields& field) {
//         field("PlayArea", playArea);
//         field("Coords", coords);
//     }
//
// Writing gives every member, in that order; enumerations as numbers, but by name as the keys of a
// dictionary. Reading fills an existing object: a missing member keeps its value and an unknown one
// is ignored. Null empties a text, list, dictionary, optional or pointer, and leaves a record held
// by value as it is; null entries of a list of pointers are dropped. A value of the wrong type
// fails the whole read. A record that declares `static constexpr bool KeysIgnoreCase = true` is
// read without regard to the letter case of its keys. An enumeration is read from its number or its
// name. A date with an offset is read as the device's local time and written with the device's
// offset; one in UTC or without a zone stays as it is.

namespace vusk {

template <class T>
concept JsonRecord = requires(T& record, JsonFields& field) { record.MapJson(field); };

template <class T>
concept JsonDictionary = requires { typename T::mapped_type; };

template <class T>
Json ToJson(const T& value);

template <class T>
Result<> FromJson(const Json& json, T& value);

/// The two directions of a record's `MapJson`.
class JsonFields {
public:
    explicit JsonFields(Json& target) : target(&target) {}
    explicit JsonFields(const Json& source) : source(&source) {}

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (target) Put(key, ToJson(member));
        else if (const Json* stored = Stored(key)) Report(key, FromJson(*stored, member));
    }

    /// A text that is stored as null while it is empty.
    void NullIfEmpty(std::string_view key, std::string& member);

    /// The key to use for a member that older documents call `formerKey`. Of a document that has
    /// both, the later one counts.
    std::string_view Renamed(std::string_view key, std::string_view formerKey) const;

    /// A derived value: written, and ignored on reading.
    template <class T>
    void WriteOnly(std::string_view key, const T& value) {
        if (target) Put(key, ToJson(value));
    }

    bool IsReading() const { return source != nullptr; }
    const Result<>& Outcome() const { return outcome; }
    void IgnoreKeyCase() { ignoresKeyCase = true; }

private:
    void Put(std::string_view key, Json value);
    const Json* Stored(std::string_view key) const;
    void Report(std::string_view key, const Result<>& result);

    Json* target = nullptr;
    const Json* source = nullptr;
    Result<> outcome;
    bool ignoresKeyCase = false;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

Json WriteValue(bool value);
Json WriteValue(std::int64_t value);
Json WriteValue(float value);
Json WriteValue(double value);
Json WriteValue(std::string_view value);
Json WriteValue(const DateTime& value);
Json WriteValue(Vector2d value);
Result<> ReadValue(const Json& json, bool& value);
Result<> ReadValue(const Json& json, float& value);
Result<> ReadValue(const Json& json, double& value);
Result<> ReadValue(const Json& json, std::string& value);
Result<> ReadValue(const Json& json, DateTime& value);
Result<> ReadValue(const Json& json, Vector2d& value);
Result<std::int64_t> ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
Failure WrongType(const Json& json, std::string_view expected);
Failure Within(std::string_view place, const std::string& error);
void AppendMember(Json& object, std::string key, Json value);

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (NamedEnum<Key>) return EnumName(key);
    else if constexpr (std::integral<Key>) return std::to_string(key);
    else return key;
}

template <class Key>
std::optional<Key> ReadKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        if (const auto number = Text::ParseInt(text)) return static_cast<Key>(*number);
        if constexpr (NamedEnum<Key>) return ParseEnum<Key>(text);
        else return std::nullopt;
    }
}

template <class Element>
Result<> ReadList(const Json& json, std::vector<Element>& list) {
    if (!json.is_array() && !json.is_null()) return WrongType(json, "a list");
    list.clear();
    for (const Json& stored : json) {
        if (IsA<Element, std::shared_ptr> && stored.is_null()) continue;
        Element element{};
        if (auto read = FromJson(stored, element); !read)
            return Within(std::to_string(list.size()), read.Error());
        list.push_back(std::move(element));
        // Not before, so that a long list of values of the wrong kind takes no room.
        if (list.size() == 1) list.reserve(json.size());
    }
    return {};
}

template <class Dictionary>
Result<> ReadDictionary(const Json& json, Dictionary& dictionary) {
    if (!json.is_object() && !json.is_null()) return WrongType(json, "an object");
    dictionary.clear();
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (IsA<typename Dictionary::mapped_type, std::shared_ptr> && entry->is_null()) continue;
        const auto key = ReadKey<typename Dictionary::key_type>(entry.key());
        if (!key) return Within(entry.key(), "not a valid key");
        if (auto read = FromJson(*entry, dictionary[*key]); !read)
            return Within(entry.key(), read.Error());
    }
    return {};
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::same_as<T, Json>) {
        return value;
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        JsonFields field(object);
        const_cast<T&>(value).MapJson(field);  // Writing changes no member.
        return object;
    } else if constexpr (detail::IsA<T, std::optional> || detail::IsA<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::IsA<T, std::vector>) {
        Json array = Json::array();
        for (const typename T::value_type& element : value) array.push_back(ToJson(element));
        return array;
    } else if constexpr (JsonDictionary<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value)
            detail::AppendMember(object, detail::WriteKey(key), ToJson(entry));
        return object;
    } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
        return detail::WriteValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return detail::WriteValue(std::string_view(value));
    } else {
        return detail::WriteValue(value);
    }
}

template <class T>
Result<> FromJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
        return {};
    } else if constexpr (JsonRecord<T>) {
        if (json.is_null()) return {};
        if (!json.is_object()) return detail::WrongType(json, "an object");
        JsonFields field(json);
        if constexpr (requires { T::KeysIgnoreCase; }) field.IgnoreKeyCase();
        value.MapJson(field);
        return field.Outcome();
    } else if constexpr (detail::IsA<T, std::optional> || detail::IsA<T, std::shared_ptr>) {
        if (json.is_null()) {
            value.reset();
            return {};
        }
        if constexpr (detail::IsA<T, std::optional>) {
            if (!value) value.emplace();
        } else {
            if (!value) value = std::make_shared<typename T::element_type>();
        }
        return FromJson(json, *value);
    } else if constexpr (detail::IsA<T, std::vector>) {
        return detail::ReadList(json, value);
    } else if constexpr (JsonDictionary<T>) {
        return detail::ReadDictionary(json, value);
    } else if constexpr (std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) {
        if constexpr (NamedEnum<T>) {
            if (json.is_string()) {
                const auto named = ParseEnum<T>(json.get_ref<const std::string&>());
                if (!named) return detail::WrongType(json, "a member's name");
                value = *named;
                return {};
            }
        }
        using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
        const auto number = detail::ReadInteger(json, Limits::min(), Limits::max());
        if (!number) return Failure{number.Error()};
        value = static_cast<T>(*number);
        return {};
    } else {
        return detail::ReadValue(json, value);
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

/// After a failure the object may be partly filled.
template <class T>
Result<> FromJsonText(std::string_view text, T& value) {
    const auto json = ParseJson(text);
    if (!json) return Failure{json.Error()};
    return FromJson(*json, value);
}

/// The member of that name; a null value when there is none, or when `json` is no object.
const Json& JsonMember(const Json& json, std::string_view key);

/// The member as a `T`; none when it is missing, null or of another type.
template <class T>
std::optional<T> ReadMember(const Json& json, std::string_view key) {
    std::optional<T> value;
    return FromJson(JsonMember(json, key), value) ? value : std::nullopt;
}

}  // namespace vusk
