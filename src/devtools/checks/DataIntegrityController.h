#pragma once

#include <fmt/format.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk {

class GameConfig;

/// A developer's check of the static data: every table's rows must have distinct identifiers, and
/// the portable random generator must still draw the numbers on which the login bonus relies.
/// Nothing in the game runs it. The identifier checks stop at the first fault; a wrong draw is only
/// logged.
class DataIntegrityController {
public:
    DataIntegrityController() = delete;

    /// The identifier checks in table order, then the generator's.
    static Result<> Check(const GameConfig& gameConfig);

    /// A missing (`std::nullopt`) or repeated identifier fails, naming the table and the
    /// identifier.
    template <class Rows, class GetId>
    static Result<> CheckDuplicateIds(std::string_view table, const Rows& rows, GetId getId) {
        using Id = typename std::invoke_result_t<GetId, decltype(*std::begin(rows))>::value_type;
        std::set<Id> ids;
        int position = 0;
        for (const auto& row : rows) {
            const std::optional<Id> id = getId(row);
            if (!id) return Fail(fmt::format("Missing id in table {} at row {}.", table, position));
            if (!ids.insert(*id).second)
                return Fail(fmt::format("Duplicate id {} in table {}.", Describe(*id), table));
            ++position;
        }
        return {};
    }

    /// Logs every draw that differs from the expected one, then that it has finished.
    static void TestPortableRandom();
    /// The same for any generator that is seeded with an `int` and draws with `Next()`.
    template <class Generator>
    static void TestRandom() {
        for (const ExpectedDraws& expected : Expected) {
            Generator random(expected.seed);
            for (const int number : expected.numbers) CompareDraw(random.Next(), number);
        }
        LogFinished();
    }

private:
    struct ExpectedDraws {
        int seed;
        std::array<int, 5> numbers;
    };

    // What the generator drew when the login bonus's pools were first laid out by it.
    static constexpr std::array<ExpectedDraws, 2> Expected{{
        {123, {273250311, 512656510, 935545975, 1925305579, 689112052}},
        {912, {274087095, 512868557, 937167047, 1927188568, 1405925680}},
    }};

    static void CompareDraw(int drawn, int expected);
    static void LogFinished();
    static Failure Fail(std::string message);
    static std::string Describe(const std::string& id) { return id; }
    static std::string Describe(int id) { return std::to_string(id); }
    static std::string Describe(const std::pair<int, int>& id) {
        return fmt::format("{}/{}", id.first, id.second);
    }
};

}  // namespace vusk
