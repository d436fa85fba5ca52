#pragma once

#include <SQLiteCpp/Database.h>

#include "tests/support/TestServer.h"

namespace vusk::test {

/// Another program's connection to the server's database, which takes its lock for writing and
/// holds it until released.
class OtherWriter {
public:
    explicit OtherWriter(const TestServer& server)
        : connection((server.options.dataFolder / "backend.sqlite").string(),
                     SQLite::OPEN_READWRITE) {
        connection.exec("BEGIN IMMEDIATE");
    }

    void Release() { connection.exec("COMMIT"); }

private:
    SQLite::Database connection;
};

}  // namespace vusk::test
