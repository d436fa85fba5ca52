/*
 * Parses JSON texts of many shapes and checks how repeated keys are resolved, how the number of
 * key comparisons grows, and how much memory the reading takes. The parser reports its own cost
 * through `JsonReadingCost`. One test holds that count against the limit passed to the parser, and
 * another compares it with measured memory, so that the limit stands for real bytes. The last test
 * turns from parsing to mapping a parsed list onto a C++ vector.
 */
#include <gmock/gmock.h>

#include "platform/base/OrderedMap.h"
#include "platform/net/JsonMapping.h"
#include "platform/net/JsonReading.h"
#include "tests/support/JsonTexts.h"
#include "tests/support/PeakMemory.h"

namespace vusk::test {
namespace {

// Passed as the memory limit where the cost is to be measured and no document may be refused for
// its size.
constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

/// Documents of every kind of value that a body could be made of, about `size` bytes long each.
std::vector<std::pair<std::string, std::string>> Shapes(std::size_t size) {
    // The extremes matter here: a zero and its comma are two bytes of text for a whole element,
    // while the one long text is a single element for the full size.
    return {
        {"empty objects", ListOf("{}", size)},
        {"empty lists", ListOf("[]", size)},
        {"empty texts", ListOf(R"("")", size)},
        {"short texts", ListOf(R"("Lindenstraße")", size)},
        {"zeros", ListOf("0", size)},
        {"truths", ListOf("true", size)},
        {"nested lists", ListOf("[[[[[[]]]]]]", size)},
        {"members", ObjectOf("{}", size)},
        {"long keys", ObjectOf(R"({"a rather longer key than most":null})", size)},
        {"coordinates", ListOf(R"({"x":52.520008,"y":13.404954})", size)},
        {"records", ListOf(R"({"guid":"0f5e2a9c-1b7d-4e38-9a61-3c2d8b7f4e10","level":3,)"
                           R"("isBusy":false,"name":null,"tickets":{"T1":1}})",
                           size)},
        {"one text", fmt::format(R"(["{}"])", std::string(size, 'a'))},
    };
}

TEST(JsonReadingTest, AKeyGivenTwiceKeepsItsFirstPlaceAndTakesItsLastValue) {
    // A later value replaces the earlier one whole and is not merged with it: in the third case
    // the first object under `a` vanishes, and the second one's own repeated `b` is resolved in
    // turn.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":[1,{"c":2}],"b":true,"a":null})", R"({"a":null,"b":true})"},
        {R"({"a":{"b":1,"b":{"b":2}},"c":0,"a":{"b":3,"d":4,"b":5}})",
         R"({"a":{"b":5,"d":4},"c":0})"},
        {R"([{"x":1,"x":2},{"x":3,"y":4,"x":5}])", R"([{"x":2},{"x":5,"y":4}])"},
        {R"({"":1,"":2})", R"({"":2})"},
    };
    // Comparing the dumped text checks the order of the members as well as their values.
    for (const auto& [text, read] : cases) EXPECT_EQ(DumpJson(*ParseJson(text)), read) << text;

    // Objects too large to compare each key with every other follow the same rule.
    for (const int count : {17, 100, 5'000}) {
        std::string text = "{";
        OrderedMap<std::string, int> model;  // Its keys keep their first places, too.
        for (int member = 0; member < count; ++member) {
            // Makes about half of the keys come twice, in a scattered order. For 17 members the
            // divisor is 9, so the keys run 0, 7, 5, 3, 1, 8, 6, 4, 2 and then start over.
            const std::string key = fmt::format("key{}", member * 7 % (count / 2 + 1));
            fmt::format_to(std::back_inserter(text), R"("{}":{},)", key, member);
            model[key] = member;
        }
        // Every member left a comma behind it; the last comma becomes the closing brace.
        text.back() = '}';
        Json expected = Json::object();
        for (const auto& [key, value] : model) expected.push_back({key, value});
        const auto read = ParseJson(text);
        ASSERT_TRUE(read) << count;
        EXPECT_EQ(read->size(), model.size());
        EXPECT_EQ(DumpJson(*read), DumpJson(expected)) << count;
    }
}

TEST(JsonReadingTest, KeysAreComparedInProportionToTheirNumber) {
    // Keys alike in length and beginning, each given once and then all of them once more.
    for (const int count : {1'000, 10'000, 100'000, 400'000}) {
        std::string text = "{";
        for (int round = 0; round < 2; ++round)
            for (int key = 0; key < count; ++key)
                fmt::format_to(std::back_inserter(text), R"("key{:07}":{},)", key, round);
        text.back() = '}';
        JsonReadingCost cost;
        const auto read = ParseJson(text, Unlimited, &cost);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size(), static_cast<std::size_t>(count));
        // The first round wrote 0 and the second 1, so the later value must have won.
        EXPECT_EQ(read->at("key0000000"), 1);
        // The text holds two members for each key, so this allows two comparisons per member at
        // any size. For 1,000 keys that is 4,000, where comparing each key with those already read
        // would take about a million.
        EXPECT_LE(cost.keyComparisons, 4U * count) << count;
    }

    // Many small objects.
    const std::string records =
        ListOf(R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8})", 1 << 20);
    JsonReadingCost cost;
    ASSERT_TRUE(ParseJson(records, Unlimited, &cost));
    // Comparing each of the eight keys with those before it takes 0 + 1 + ... + 7 = 28
    // comparisons, which fits in the 49 bytes of such an object.
    EXPECT_LE(cost.keyComparisons, records.size());
}

TEST(JsonReadingTest, ADocumentTakesMemoryInProportionToItsTextWhateverItsShape) {
    constexpr std::size_t Size = 1U << 20U;
    // Lists in lists, each holding the next: a header and a block of one element for every two
    // bytes.
    constexpr std::size_t WorstPerByte = 40;
    constexpr std::size_t Allowed = 8 * Size;
    int refused = 0;
    for (const auto& [shape, text] : Shapes(Size)) {
        SCOPED_TRACE(shape);
        JsonReadingCost unlimited;
        // The run without a limit tells what the document really needs, and so which outcome the
        // limited run below must have.
        const auto whole = ParseJson(text, Unlimited, &unlimited);
        ASSERT_TRUE(whole);
        EXPECT_LE(unlimited.peakBytes, WorstPerByte * text.size());

        JsonReadingCost limited;
        const auto read = ParseJson(text, Allowed, &limited);
        // Holds for refused documents too: the reader must stop before it crosses the limit, not
        // after.
        EXPECT_LE(limited.peakBytes, Allowed);
        if (unlimited.peakBytes <= Allowed) {
            EXPECT_TRUE(read && *read == *whole);
        } else {
            ++refused;
            ASSERT_FALSE(read);
            EXPECT_EQ(read.Error(), JsonTooLarge);
        }
    }
    // Keeps the test from losing its point: if nearly every shape fitted, the refusals would go
    // unchecked.
    EXPECT_GE(refused, 3);
}

TEST(JsonReadingTest, TheMemoryCountedIsTheMemoryTaken) {
    VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE();
    constexpr std::size_t Size = 4U << 20U;
    constexpr std::size_t Slack = 2U << 20U;
    for (const auto& [shape, text] : Shapes(Size)) {
        SCOPED_TRACE(shape);
        JsonReadingCost cost;
        // Starts measuring after the text has been built, so that the text does not count as
        // growth.
        const PeakMemory memory;
        {
            const auto read = ParseJson(text, Unlimited, &cost);
            ASSERT_TRUE(read);
            // Else the allocator might keep what the reading has freed while the document is
            // removed, as a server does not.
            malloc_trim(0);
        }
        const std::size_t taken = memory.Growth();
        // The two bounds hold the count from both sides: the memory taken may exceed it by a
        // quarter, and must come to at least half of it, give or take the slack. A count far too
        // low or far too high fails.
        EXPECT_LE(taken, cost.peakBytes * 5 / 4 + Slack) << cost.peakBytes;
        EXPECT_GE(taken + Slack, cost.peakBytes / 2) << taken;
    }
}

TEST(JsonReadingTest, AListOfValuesOfTheWrongKindTakesNoRoomWhenRead) {
    VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE();
    const Json numbers = *ParseJson(ListOf("0", 2U << 20U));  // A million of them.
    std::vector<std::string> texts;
    // Created after the list has been parsed, so that the list's own memory is left out.
    const PeakMemory memory;
    EXPECT_FALSE(FromJson(numbers, texts));
    // Room for one string per number would be four times this bound.
    EXPECT_LT(memory.Growth(), numbers.size() * sizeof(std::string) / 4);
}

}  // namespace
}  // namespace vusk::test
