#include "platform/net/JsonMapping.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonReading.h"

namespace vusk {
namespace {

/// Copying and writing a document recurse, so one from outside must not nest without end.
constexpr int DeepestNesting = 100;

/// On a thread without a game, such as the local server's, there is no device, and a local date
/// keeps the offset that it has.
DateTime InDeviceZone(const DateTime& value) {
    return Engine::IsRunning() ? Time::InDeviceZone(value) : value;
}

/// What a common allocator takes for a block of that size: its own header of 8 bytes, rounded up
/// to 16, and never less than 32.
constexpr std::size_t BlockOf(std::size_t size) {
    constexpr std::size_t Header = 8;
    constexpr std::size_t Alignment = 16;
    constexpr std::size_t Smallest = 32;
    return std::max(Smallest, (size + Header + Alignment - 1) & ~(Alignment - 1));
}

/// What a text takes beyond its own object: nothing while it fits inside it.
std::size_t HeapOf(const std::string& text) {
    static const std::size_t inside = std::string().capacity();
    return text.size() > inside ? BlockOf(text.size() + 1) : 0;
}

/// SipHash-1-3 under a key that is new in every run, so that nobody can send keys that collide.
class KeyHash {
public:
    KeyHash() {
        std::random_device device;
        for (std::uint64_t& half : key)
            half = static_cast<std::uint64_t>(device()) << 32U | device();
    }

    std::uint64_t operator()(std::string_view text) const {
        std::uint64_t v0 = key[0] ^ 0x736f6d6570736575ULL;
        std::uint64_t v1 = key[1] ^ 0x646f72616e646f6dULL;
        std::uint64_t v2 = key[0] ^ 0x6c7967656e657261ULL;
        std::uint64_t v3 = key[1] ^ 0x7465646279746573ULL;
        const auto round = [&] {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        };
        const auto take = [&](std::uint64_t word) {
            v3 ^= word;
            round();
            v0 ^= word;
        };
        constexpr std::size_t WordSize = 8;
        std::size_t at = 0;
        for (; at + WordSize <= text.size(); at += WordSize) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, WordSize);
            take(word);
        }
        std::uint64_t last = static_cast<std::uint64_t>(text.size()) << 56U;
        for (std::size_t byte = 0; at + byte < text.size(); ++byte)
            last |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at + byte]))
                    << (8 * byte);
        take(last);
        v2 ^= 0xffU;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    std::array<std::uint64_t, 2> key{};
};

/// What the library's reader holds of the text while it reads it. It keeps every character since
/// the last text or number that it began, and the characters of that text or number once more, each
/// in a block that doubles as it fills.
std::size_t ReaderCost(std::string_view text) {
    std::size_t longestRun = 0;
    std::size_t longestToken = 0;
    std::size_t run = 0;
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isInNumber = [&](char c) {
        return isDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '"' && c != '-' && !isDigit(c)) {
            ++run;
            continue;
        }
        longestRun = std::max(longestRun, run);
        std::size_t end = at + 1;
        if (c == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            ++end;
        } else {
            while (end < text.size() && isInNumber(text[end])) ++end;
        }
        end = std::min(end, text.size());
        longestToken = std::max(longestToken, end - at);
        run = end - at;
        at = end - 1;
    }
    longestRun = std::max(longestRun, run);
    // Growing, a block is held twice for a moment: the old one and the new one of twice its size.
    const auto grown = [](std::size_t size) { return BlockOf(std::bit_ceil(size)) * 3 / 2; };
    return grown(longestRun) + grown(longestToken);
}

/// Up to this many keys, finding one given twice is quicker by comparing each with the others.
constexpr std::size_t MostKeysToScan = 16;

template <class Container>
std::size_t ContainerCost(std::size_t count) {
    const std::size_t elements = count * sizeof(typename Container::value_type);
    return BlockOf(sizeof(Container)) + (count > 0 ? BlockOf(elements) : 0);
}

/// The size of the table in which an object of that many keys finds those given twice; none for
/// a small one.
std::size_t KeyTableSize(std::size_t keyCount) {
    return keyCount > MostKeysToScan ? std::bit_ceil(2 * keyCount) : 0;
}

/// Reads a text through once, to count the values of each list and object and the memory that the
/// document will take, so that it can then be built in blocks of the right size, and not at all
/// when it would take too much. The library's own builder copies all that an ordered object holds
/// whenever it grows, and looks up each new key among all the object's others.
class DocumentSurvey {
public:
    explicit DocumentSurvey(std::size_t mostBytes) : mostBytes(mostBytes) {}

    Result<> Survey(std::string_view text) {
        reader = ReaderCost(text);
        if (!IsAffordable() || !Json::sax_parse(text, this)) return Failure{error};
        return {};
    }

    /// Of each list and object, in the order in which they begin.
    const std::vector<std::uint32_t>& Counts() const { return counts; }

    /// The most that the document and its reading will take at once, or its removal: the library
    /// empties a document by moving its values to a list of those yet to be emptied.
    std::size_t PeakBytes() const {
        return std::max(reader + std::max(peakOfCounts, document + CountsBytes()),
                        document + removal);
    }

    /// The most that reading the text took.
    std::size_t PeakOfReading() const { return reader + peakOfCounts; }

    // NOLINTBEGIN(readability-identifier-naming): the parser calls these by name.
    bool null() { return Value(); }
    bool boolean(bool /*value*/) { return Value(); }
    bool number_integer(std::int64_t /*value*/) { return Value(); }
    bool number_unsigned(std::uint64_t /*value*/) { return Value(); }
    bool number_float(double /*value*/, const std::string& /*text*/) { return Value(); }
    bool string(const std::string& value) {
        document += BlockOf(sizeof(std::string)) + HeapOf(value);
        return Value();
    }
    static bool binary(const Json::binary_t& /*value*/) { return false; }
    bool start_array(std::size_t /*size*/) { return Open(); }
    bool start_object(std::size_t /*size*/) { return Open(); }

    bool key(const std::string& name) {
        document += HeapOf(name);
        return true;
    }

    bool end_array() {
        document += ContainerCost<Json::array_t>(Close());
        return IsAffordable();
    }

    bool end_object() {
        const std::uint32_t count = Close();
        document += ContainerCost<Json::object_t>(count);
        if (const std::size_t tableSize = KeyTableSize(count))
            document += BlockOf(tableSize * sizeof(std::uint32_t));
        return IsAffordable();
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& cause) {
        error = cause.what();
        return false;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    std::size_t CountsBytes() const {
        return counts.capacity() > 0 ? BlockOf(counts.capacity() * sizeof(std::uint32_t)) : 0;
    }

    bool Value() {
        if (!open.empty()) ++counts[open.back().count];
        return IsAffordable();
    }

    bool Open() {
        if (!Value()) return false;
        if (open.size() == DeepestNesting) {
            error = "the document is nested too deeply";
            return false;
        }
        if (counts.size() == counts.capacity()) {
            // Growing, the counts are held twice for a moment.
            constexpr std::size_t FirstCapacity = 64;
            const std::size_t grown = std::max(FirstCapacity, 2 * counts.capacity());
            const std::size_t after = BlockOf(grown * sizeof(std::uint32_t));
            if (reader + std::max(CountsBytes() + after, document + after) > mostBytes) {
                error = JsonTooLarge;
                return false;
            }
            peakOfCounts = std::max(peakOfCounts, CountsBytes() + after);
            counts.reserve(grown);
        }
        const std::size_t place = open.empty() ? 0 : counts[open.back().count] - 1;
        open.push_back({.count = counts.size(), .placeInOuter = place});
        counts.push_back(0);
        return true;
    }

    /// Answers how many values the innermost list or object holds.
    std::uint32_t Close() {
        const Container closed = open.back();
        const std::uint32_t count = counts[closed.count];
        const std::size_t waiting = std::max<std::size_t>(count, closed.mostWaiting);
        open.pop_back();
        if (!open.empty()) {
            // Its values wait above those of the outer one that come before it.
            open.back().mostWaiting =
                std::max(open.back().mostWaiting, closed.placeInOuter + waiting);
        } else {
            // The list of values to be emptied starts as large as the outermost one, and doubles.
            std::size_t capacity = count;
            while (capacity < waiting) capacity *= 2;
            removal = capacity > 0 ? BlockOf(capacity * sizeof(Json)) : 0;
            if (capacity > count) removal += BlockOf(capacity / 2 * sizeof(Json));
        }
        return count;
    }

    bool IsAffordable() {
        if (PeakBytes() > mostBytes) error = JsonTooLarge;
        return error.empty();
    }

    struct Container {
        /// Its place in `counts`.
        std::size_t count = 0;
        /// Its value's place in the list or object that holds it.
        std::size_t placeInOuter = 0;
        /// The most of its values and theirs that wait at once to be emptied.
        std::size_t mostWaiting = 0;
    };

    std::vector<std::uint32_t> counts;
    /// The lists and objects that are still open.
    std::vector<Container> open;
    std::size_t mostBytes;
    std::size_t document = sizeof(Json);
    std::size_t peakOfCounts = 0;
    std::size_t reader = 0;
    std::size_t removal = 0;
    std::string error;
};

/// Reads the text again, putting each value straight into its place in a list or object whose
/// block holds them all.
class DocumentBuilder {
public:
    explicit DocumentBuilder(const std::vector<std::uint32_t>& counts) : counts(counts) {
        open.reserve(DeepestNesting);
    }

    Result<Json> Parse(std::string_view text) {
        if (!Json::sax_parse(text, this)) return Failure{error};
        return std::move(document);
    }

    std::size_t KeyComparisons() const { return keyComparisons; }

    // NOLINTBEGIN(readability-identifier-naming): the parser calls these by name.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string& /*text*/) { return Put(value); }
    bool string(const std::string& value) { return Put(value); }
    static bool binary(const Json::binary_t& /*value*/) { return false; }

    bool start_array(std::size_t /*size*/) {
        Json& list = Next() = Json::array();
        list.get_ref<Json::array_t&>().reserve(counts[begun++]);
        open.push_back({.container = &list});
        return true;
    }

    bool start_object(std::size_t /*size*/) {
        Json& object = Next() = Json::object();
        const std::uint32_t count = counts[begun++];
        object.get_ref<Json::object_t&>().reserve(count);
        open.push_back({.container = &object});
        open.back().keys.resize(KeyTableSize(count));
        return true;
    }

    /// A key given twice keeps its first place and takes its last value.
    bool key(const std::string& name) {
        Open& object = open.back();
        auto& members = object.container->get_ref<Json::object_t&>();
        if (object.keys.empty()) {
            for (auto& member : members) {
                ++keyComparisons;
                if (member.first == name) return Expect(member.second);
            }
            return Expect(members.emplace_back(name, nullptr).second);
        }
        static const KeyHash hash;
        const std::size_t mask = object.keys.size() - 1;
        std::size_t slot = hash(name) & mask;
        for (; object.keys[slot] != 0; slot = (slot + 1) & mask) {
            ++keyComparisons;
            auto& member = members.begin()[object.keys[slot] - 1];
            if (member.first == name) return Expect(member.second);
        }
        object.keys[slot] = static_cast<std::uint32_t>(members.size() + 1);
        return Expect(members.emplace_back(name, nullptr).second);
    }

    bool end_array() {
        open.pop_back();
        return true;
    }

    bool end_object() {
        open.pop_back();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const Json::exception& cause) {
        error = cause.what();
        return false;
    }
    // NOLINTEND(readability-identifier-naming)

private:
    struct Open {
        Json* container = nullptr;
        /// Of an object: where its next value goes.
        Json* member = nullptr;
        /// Of a large object: the places of its members + 1, by their keys' hashes; 0 for none.
        std::vector<std::uint32_t> keys;
    };

    bool Expect(Json& member) {
        open.back().member = &member;
        return true;
    }

    /// Where the next value goes. The blocks are large enough, so that none moves.
    Json& Next() {
        if (open.empty()) return document;
        Open& innermost = open.back();
        if (innermost.member) return *std::exchange(innermost.member, nullptr);
        return innermost.container->get_ref<Json::array_t&>().emplace_back();
    }

    template <class T>
    bool Put(T&& value) {
        Next() = std::forward<T>(value);
        return true;
    }

    const std::vector<std::uint32_t>& counts;
    std::size_t begun = 0;
    std::vector<Open> open;
    Json document;
    std::size_t keyComparisons = 0;
    std::string error;
};

}  // namespace

Result<Json> ParseJson(std::string_view text) {
    return ParseJson(text, std::numeric_limits<std::size_t>::max());
}

Result<Json> ParseJson(std::string_view text, std::size_t mostBytes, JsonReadingCost* cost) {
    DocumentSurvey survey(mostBytes);
    const auto surveyed = survey.Survey(text);
    if (cost) cost->peakBytes = surveyed ? survey.PeakBytes() : survey.PeakOfReading();
    if (!surveyed) return Failure{surveyed.Error()};
    DocumentBuilder builder(survey.Counts());
    auto document = builder.Parse(text);
    if (cost) cost->keyComparisons = builder.KeyComparisons();
    return document;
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
