#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/DateTime.h"

namespace vusk::server {

/// The backend's SQLite file. Values reach a statement only as bound parameters; a date and time is
/// stored as its ticks. A failure of the disk throws, and `BackendService` answers it with a 500.
class Database {
public:
    /// Makes the file and its tables if they are missing. A statement waits up to `busyTimeout` for
    /// another connection that holds the lock it needs.
    Database(const std::filesystem::path& file, bool syncsToDisk,
             std::chrono::milliseconds busyTimeout);
    /// Opens, to read alone, the file that another `Database` has made. Until a busy timeout is
    /// set, a statement that would wait for another connection throws at once instead.
    explicit Database(const std::filesystem::path& file);

    /// Step through the rows with `executeStep()`.
    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    /// How many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Query(sql, values...).exec();
    }

    /// The first column of the first row.
    template <class... Values>
    std::optional<std::string> Text(const char* sql, const Values&... values) {
        auto rows = Query(sql, values...);
        return rows.executeStep() ? std::optional(rows.getColumn(0).getString()) : std::nullopt;
    }

    template <class... Values>
    std::optional<std::int64_t> Number(const char* sql, const Values&... values) {
        auto rows = Query(sql, values...);
        if (!rows.executeStep() || rows.isColumnNull(0)) return std::nullopt;
        return rows.getColumn(0).getInt64();
    }

    SQLite::Database& Connection() { return connection; }

private:
    template <class Value>
    static void Bind(SQLite::Statement& statement, int index, const Value& value) {
        if constexpr (std::same_as<Value, DateTime>) statement.bind(index, value.Ticks());
        else if constexpr (std::is_enum_v<Value>) statement.bind(index, static_cast<int>(value));
        else statement.bind(index, value);
    }

    template <class Value>
    static void Bind(SQLite::Statement& statement, int index, const std::optional<Value>& value) {
        if (value) Bind(statement, index, *value);
        else statement.bind(index);
    }

    SQLite::Database connection;
};

/// None for NULL.
inline std::optional<DateTime> ReadTime(const SQLite::Column& column) {
    return column.isNull() ? std::nullopt : std::optional(DateTime::FromTicks(column.getInt64()));
}

}  // namespace vusk::server
