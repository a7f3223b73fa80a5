#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace velmora::sandbox {

/// The server's SQLite file, shared by all its services and threads.
class Database {
public:
    using Row = std::vector<std::string>;

    /// Keeps other threads out while it lives, and undoes its changes unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();

        void Commit();

    private:
        Database& _database;
        std::lock_guard<std::recursive_mutex> _lock;
    };

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` in place of its "?" marks. Columns come back as text, null as empty.
    std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> values = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
    std::recursive_mutex _mutex;
};

} // namespace velmora::sandbox
