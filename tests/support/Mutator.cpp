/*
 * Makes one repeatable damage per call, on raw bytes or inside a parsed document. Document parses
 * the text, lets DamageValue change one place and writes the result out again; text that does not
 * parse to an object or list goes to Bytes. Damage that is returned as raw text goes in after the
 * writing, in place of a marker. The choices all draw from one random stream, so adding, dropping
 * or reordering a draw changes what a given seed and index produce.
 */
#include "tests/support/Mutator.h"

#include <fmt/format.h>

#include <cstdlib>
#include <vector>

#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"

namespace vusk::test {
namespace {

constexpr std::uint64_t DefaultSeed = 20261228;

/// Stands where raw text goes in that no document can hold, such as a number out of all range.
constexpr std::string_view Placeholder = "@@mutant@@";

/// Numbers that no reader expects, written as they would arrive.
constexpr std::string_view HugeNumbers[] = {"1e400",
                                            "-1e400",
                                            "1e-400",
                                            "18446744073709551616",
                                            "-9223372036854775809",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "18446744073709551615",
                                            "2147483648",
                                            "-2147483649",
                                            "4294967296",
                                            "1.7976931348623157e308",
                                            "-1.7976931348623157e308",
                                            "-0",
                                            "3.4028236e38",
                                            "123456789012345678901234567890.5"};

/// A value of each type, for a member that should hold another.
Json OtherValue(std::size_t pick) {
    // The remainder lets any number pick: 12 comes round to null again, which the second draw in
    // DamageValue can ask for.
    switch (pick % 12) {
    case 0: return nullptr;
    case 1: return true;
    case 2: return false;
    case 3: return 0;
    case 4: return -1;
    case 5: return 1.5;
    case 6: return "";
    case 7: return "text";
    case 8: return Json::array();
    case 9: return Json::object();
    case 10: return Json::array({nullptr, "x", 7});
    default: return Json::object({{"", nullptr}, {"x", Json::array()}});
    }
}

// Built as text, not as a Json value, so that no deep tree has to be made or written. Nested(2,
// true) gives {"a":{"a":1}} and Nested(2, false) gives [[1]].
std::string Nested(std::size_t depth, bool isObject) {
    std::string text;
    for (std::size_t level = 0; level < depth; ++level) text += isObject ? R"({"a":)" : "[";
    text += "1";
    for (std::size_t level = 0; level < depth; ++level) text += isObject ? '}' : ']';
    return text;
}

// One value in the document and where it hangs. The pointers lead into the document itself, so
// they hold only until its structure changes. The parent is null for the outermost value.
struct Place {
    Json* value;
    Json* parent;
    /// The member's name, or empty within a list.
    std::string key;
    std::size_t index;
};

// Lists a value before its contents, so the outermost one is at the front, where DamageValue looks
// for it. For {"a":[1,2]} the places are the document, member "a", element 0 and element 1.
void Collect(Json& value, Json* parent, std::string key, std::size_t index,
             std::vector<Place>& places) {
    places.push_back({&value, parent, key, index});
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) Collect(member, &value, name, 0, places);
    } else if (value.is_array()) {
        for (std::size_t element = 0; element < value.size(); ++element)
            Collect(value[element], &value, {}, element, places);
    }
}

std::string Describe(const Place& place) {
    if (!place.parent) return "the document";
    if (place.parent->is_array()) return fmt::format("element {}", place.index);
    return fmt::format("member \"{}\"", place.key);
}

}  // namespace

Mutator::Mutator(std::uint64_t seed, std::uint64_t index) {
    constexpr unsigned HalfBits = 32;
    constexpr std::uint64_t LowHalf = 0xFFFF'FFFF;
    // A seed_seq keeps only 32 bits of each number, so both values go in as halves; otherwise
    // seeds that differ only in their upper half would damage alike.
    std::seed_seq numbers{seed & LowHalf, seed >> HalfBits, index & LowHalf, index >> HalfBits};
    random.seed(numbers);
}

std::uint64_t Mutator::SuiteSeed() {
    const char* given = std::getenv("VUSK_MUTATION_SEED");
    // Text that does not begin with a number reads as seed 0.
    return given ? std::strtoull(given, nullptr, 10) : DefaultSeed;
}

std::string Mutator::Bytes(std::string_view text) {
    std::string damaged(text);
    // The position may equal the size, the end of the text, which resize, erase, substr and insert
    // all accept. For 80 bytes it lies in 0 to 80 and the length in 1 to 10.
    const std::size_t at = Below(damaged.size() + 1);
    const std::size_t length = 1 + Below(std::max<std::size_t>(1, damaged.size() / 8));
    switch (Below(8)) {
    case 0:
        if (damaged.empty()) break;
        // There is no byte at the end position, so it is moved back onto the last one.
        damaged[std::min(at, damaged.size() - 1)] ^= static_cast<char>(1U << Below(8));
        last = fmt::format("a bit flipped at {}", at);
        return damaged;
    case 1:
        damaged.resize(at);
        last = fmt::format("cut after {} bytes", at);
        return damaged;
    case 2:
        damaged.erase(at, length);
        last = fmt::format("{} bytes dropped at {}", length, at);
        return damaged;
    case 3:
        damaged.insert(at, damaged.substr(at, length));
        last = fmt::format("{} bytes repeated at {}", length, at);
        return damaged;
    case 4: {
        // The first entry gives its length, since a plain literal would end at the zero byte and
        // be empty.
        constexpr std::string_view Stray[] = {
            std::string_view("\0", 1), "\xFF\xFE", "\"", "{", "]", "\\u0000", "\xC3", ",,", "\r\n"};
        const std::string_view stray = Stray[Below(std::size(Stray))];
        damaged.insert(at, stray);
        last = fmt::format("{} stray bytes at {}", stray.size(), at);
        return damaged;
    }
    case 5:
        for (std::size_t count = 0; count < length && !damaged.empty(); ++count)
            damaged[Below(damaged.size())] = static_cast<char>(random());
        last = fmt::format("{} bytes scrambled", length);
        return damaged;
    case 6: last = "only white space left"; return " \n";
    default: break;
    }
    last = "nothing left";
    return {};
}

std::string Mutator::Document(std::string_view text) {
    auto document = ParseJson(text);
    if (!document || !document->is_structured()) return Bytes(text);
    const std::string raw = DamageValue(*document);
    std::string damaged = DumpJson(*document);
    // The marker goes together with its quotes, so the raw text stands bare: {"a":"@@mutant@@"}
    // becomes {"a":1e400}.
    if (!raw.empty()) damaged = Text::Replace(damaged, fmt::format("\"{}\"", Placeholder), raw);
    return damaged;
}

std::string Mutator::Any(std::string_view text) {
    return Below(4) == 0 ? Bytes(text) : Document(text);
}

// Changes one place and returns the raw text that belongs where the marker now stands, or an empty
// string when the document already holds the damage.
std::string Mutator::DamageValue(Json& document) {
    std::vector<Place> places;
    Collect(document, nullptr, {}, 0, places);
    // The outermost value is damaged seldom, so that most cases reach into the document.
    const Place place =
        places.size() > 1 && Below(8) != 0 ? places[1 + Below(places.size() - 1)] : places.front();
    Json& value = *place.value;
    const std::string where = Describe(place);

    switch (Below(6)) {
    case 0: {
        Json other = OtherValue(Below(12));
        if (other.type() == value.type()) other = OtherValue(Below(12) + 1);
        last = fmt::format("{} became {}", where, DumpJson(other));
        value = std::move(other);
        return {};
    }
    case 1:
        // The outermost value has nothing to be removed from, so it stays and is reported as left.
        if (!place.parent) break;
        last = fmt::format("{} removed", where);
        // This destroys what `value` refers to, so nothing may use it afterwards.
        if (place.parent->is_array()) place.parent->erase(place.index);
        else place.parent->erase(place.key);
        return {};
    case 2: {
        // An object or list grows itself; a plain value has its container grow instead, so
        // damaging the 5 in [5] adds an element to the list.
        Json& holder = value.is_structured() || !place.parent ? value : *place.parent;
        const Json extra = OtherValue(Below(12));
        if (holder.is_array()) {
            // About half the time a list that is not empty gets its first element again, which
            // tests duplicates; an empty one has no first element to copy.
            holder.push_back(holder.empty() || Below(2) == 0 ? extra : holder.front());
            last = fmt::format("an element added to {}", where);
        } else if (holder.is_object()) {
            holder["unexpectedMember"] = extra;
            last = fmt::format("a member added to {}", where);
        } else {
            break;
        }
        return {};
    }
    case 3: {
        const std::string_view number = HugeNumbers[Below(std::size(HugeNumbers))];
        last = fmt::format("{} became {}", where, number);
        value = Placeholder;
        return std::string(number);
    }
    case 4: {
        const bool isObject = Below(2) == 0;
        // Just within what a reader takes, or far beyond it.
        const std::size_t depth = Below(2) == 0 ? 90 : 5000;
        last = fmt::format("{} became {} nested {}", where, depth, isObject ? "objects" : "lists");
        value = Placeholder;
        return Nested(depth, isObject);
    }
    default:
        // The value keeps its kind where it can: text, lists and objects become empty ones, while
        // numbers, booleans and null become 0.
        if (value.is_string()) value = "";
        else if (value.is_array()) value = Json::array();
        else if (value.is_object()) value = Json::object();
        else value = 0;
        last = fmt::format("{} emptied", where);
        return {};
    }
    last = fmt::format("{} left as it was", where);
    return {};
}

}  // namespace vusk::test
