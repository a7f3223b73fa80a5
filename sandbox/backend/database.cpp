/*
 * Gives all threads one SQLite connection behind a recursive mutex. `Run` locks it for one
 * statement, and a `Transaction` holds it from "BEGIN" to its end, so the same thread can go on
 * calling `Run` while others wait.
 */
#include "database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace velmora::sandbox {

// The lock is taken before "BEGIN"; otherwise another thread's statement could slip into the
// transaction. They do not nest, as SQLite refuses a second "BEGIN".
Database::Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex) {
    _database.Run("BEGIN");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so nothing happens after a commit. `Run`
    // is avoided because it can throw, which a destructor must not.
    if (!sqlite3_get_autocommit(_database._handle.get()))
        sqlite3_exec(_database._handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file) : _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    // Owned before the status is checked, since SQLite usually hands out a handle to close even
    // when opening fails.
    _handle.reset(handle);
    if (status != SQLITE_OK)
        throw std::runtime_error("Cannot open " + file.string() + ": " + sqlite3_errstr(status));
    sqlite3_busy_timeout(handle, 5000);
    // Survives the death of the process, which is all that a stand-in needs, and never waits for the disk.
    Run("PRAGMA synchronous = OFF");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<std::string_view> values) {
    const std::lock_guard lock(_mutex);
    const auto check = [this](bool succeeded) {
        if (!succeeded)
            throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(_handle.get()));
    };

    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string_view value : values) {
        // A null pointer would bind NULL, so an empty view gets a real empty text.
        const char* text = value.empty() ? "" : value.data();
        // SQLITE_STATIC makes no copy; the caller's values outlive the statement, which is
        // finalized before `Run` returns.
        check(sqlite3_bind_text64(statement, ++index, text, value.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK);
    }

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    check(status == SQLITE_DONE);
    return rows;
}

} // namespace velmora::sandbox
