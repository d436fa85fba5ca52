/*
 * Checks helpers for lists, maps, lazy sequences, key lists and random draws, mostly by comparing
 * small literal inputs with exact results. Order matters in nearly all of them, including the
 * order among equal elements. The random helpers are drawn from many times, and the collected sets
 * then show that every possible result turned up.
 */
#include <gmock/gmock.h>

#include "foundation/util/CollectionExtensions.h"
#include "foundation/util/KeyList.h"
#include "foundation/util/RandomExtensions.h"
#include "foundation/util/SequenceExtensions.h"
#include "foundation/util/SerializedKeyValuePair.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using namespace CommonExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using Numbers = std::vector<int>;

// Copies a lazy sequence into a vector, so that matchers can compare it as a whole.
template <class T>
std::vector<T> Walk(const LazySequence<T>& sequence) {
    std::vector<T> elements;
    for (const T& element : sequence) elements.push_back(element);
    return elements;
}

TEST(CollectionExtensionsTest, WhatIsNotThereGivesTheDefault) {
    const Numbers list{4, 5};
    EXPECT_EQ(GetSafe(list, 1, 9), 5);
    EXPECT_EQ(GetSafe(list, -1, 9), 9);
    EXPECT_EQ(GetSafe(list, 2, 9), 9);
    EXPECT_EQ(GetSafe(std::map<int, int>{{1, 2}}, 1), 2);
    EXPECT_EQ(GetSafe(OrderedMap<std::string, int>{{"a", 2}}, "b", 7), 7);
}

TEST(CollectionExtensionsTest, AMovedElementLandsBeforeTheOneThatWasThere) {
    // The target index refers to the list before the element is taken out: moving 0 to 2 puts the
    // 1 in front of the 3, so it ends up at index 1. A target equal to the size appends. A source
    // equal to the size is out of range and changes nothing.
    const std::tuple<int, int, Numbers> cases[] = {
        {0, 2, {2, 1, 3, 4}}, {2, 0, {3, 1, 2, 4}}, {0, 4, {2, 3, 4, 1}},
        {1, 1, {1, 2, 3, 4}}, {4, 0, {1, 2, 3, 4}},
    };
    for (const auto& [from, to, expected] : cases) {
        Numbers list{1, 2, 3, 4};
        Move(list, from, to);
        EXPECT_EQ(list, expected) << from << " to " << to;
    }
}

TEST(CollectionExtensionsTest, ExtremesAreTakenOverThePresentKeys) {
    // Integer division makes ties: 11 and 12 both have the key 1, 30 and 31 the key 3. Negative
    // numbers have no key.
    const auto tens = [](int n) { return n < 0 ? std::nullopt : std::optional<double>(n / 10); };
    EXPECT_THAT(MinBy(Numbers{-1, 30, 11, -2, 12}, tens), ElementsAre(11, 12));
    EXPECT_THAT(MaxBy(Numbers{-1, 30, 11, 31}, tens), ElementsAre(30, 31));
    // Without a single key there is no extreme, and the whole list comes back.
    EXPECT_THAT(MinBy(Numbers{-1, -2}, tens), ElementsAre(-1, -2));
}

TEST(CollectionExtensionsTest, FindOrLastFallsBackAndSurvivesAnEmptyList) {
    const Numbers list{1, 2, 3};
    EXPECT_EQ(*VuskExtensions::FindOrLast(list, [](int n) { return n > 1; }), 2);
    EXPECT_EQ(*VuskExtensions::FindOrLast(list, [](int n) { return n > 5; }), 3);
    // The result is a pointer, so an empty list can answer with null. The three calls together may
    // log just one error.
    EXPECT_EQ(VuskExtensions::FindOrLast(Numbers{}, [](int) { return true; }), nullptr);
    EXPECT_EQ(LogCapture::Errors().size(), 1);
}

TEST(CollectionExtensionsTest, CountsAndRemovalsKeepTheOrder) {
    // Counting gives b 2, a 1, c 2 in order of first appearance; removing the count of 1 leaves b
    // before c.
    auto counts = VuskExtensions::ToDictionary({"b", "a", "b", "c", "c"});
    VuskExtensions::RemoveAll(counts, [](const std::string&, int count) { return count == 1; });
    EXPECT_EQ(counts, (OrderedMap<std::string, int>{{"b", 2}, {"c", 2}}));
}

TEST(CollectionExtensionsTest, SequencesComeInTheirOrder) {
    EXPECT_THAT(Walk(Concat(1, {2, 3})), ElementsAre(1, 2, 3));
    // Elements alternate until the shorter list runs out, then the rest of the longer one follows.
    EXPECT_THAT(Walk(ZipMerge<int>({1, 2, 3}, {9})), ElementsAre(1, 9, 2, 3));
    // Nothing has exactly one permutation, the empty one, so the result is not an empty sequence.
    EXPECT_THAT(Walk(Permute<int>({})), ElementsAre(IsEmpty()));
    // Elements are told apart by position, not value, so three of them give six results even with
    // two equal 2s. Each position leads in turn, followed by the permutations of the rest in list
    // order.
    EXPECT_EQ(
        Walk(Permute<int>({7, 2, 2})),
        (std::vector<Numbers>{{7, 2, 2}, {7, 2, 2}, {2, 7, 2}, {2, 2, 7}, {2, 7, 2}, {2, 2, 7}}));
}

TEST(CollectionExtensionsTest, AKeyListsOrderCountsForEqualityAlone) {
    KeyList<int> up;
    KeyList<int> down;
    for (const int item : {1, 2}) up.Add(item);
    for (const int item : {2, 1}) down.Add(item);
    // Both lists hold the same items, so they share a hash and only equality separates them. The
    // set therefore keeps two entries and drops the second up.
    EXPECT_EQ(up.Hash(), down.Hash());
    EXPECT_EQ((std::unordered_set{up, down, up}).size(), 2);
}

TEST(CollectionExtensionsTest, APairReadsItsOlderNames) {
    SerializedKeyValuePair<std::string, int> pair;
    // Lower-case names are accepted when reading, but writing uses the capitalised ones.
    ASSERT_TRUE(FromJsonText(R"({"key":"a","value":3})", pair));
    EXPECT_EQ(ToJsonText(pair), R"({"Key":"a","Value":3})");
}

TEST(RandomExtensionsTest, DrawsKeepTheirBoundsAndReachEveryElement) {
    TestEngine engine;
    const Numbers list{1, 2, 3, 4, 5};
    std::set<int> picked, ranged, leading;
    std::set<Numbers> subsets;
    // If draws are even, the chance that 300 of them miss one of the ten pairs is about 10 ×
    // 0.9^300, or 2e-13.
    for (int draw = 0; draw < 300; ++draw) {
        ASSERT_TRUE(ThrowCoin(1));
        ASSERT_FALSE(ThrowCoin(0));
        picked.insert(GetRandom(list));
        ranged.insert(RangeInclusive(1, 5));
        const Numbers shuffled = Shuffle(list);
        ASSERT_THAT(shuffled, testing::UnorderedElementsAreArray(list));
        leading.insert(shuffled.front());
        const Numbers subset = GetRandomSubset(list, 2);
        // A subset keeps the order of the list, which is ascending here. Each pair thus has a
        // single form, and 5 × 4 / 2 = 10 subsets are possible.
        ASSERT_TRUE(subset.size() == 2 && subset[0] < subset[1]);
        subsets.insert(subset);
    }
    for (const auto& drawn : {picked, ranged, leading})
        EXPECT_THAT(drawn, testing::ElementsAreArray(list));
    EXPECT_EQ(subsets.size(), 10);
    EXPECT_EQ(GetRandom(Numbers{}), 0);
    // The size is clamped: 7 out of five elements gives the whole list, and -1 gives nothing.
    EXPECT_EQ(GetRandomSubset(list, 7), list);
    EXPECT_THAT(GetRandomSubset(list, -1), IsEmpty());
}

}  // namespace
}  // namespace vusk::test
