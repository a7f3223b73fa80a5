#pragma once

#include "database.h"
#include "json.h"

#include <optional>
#include <string>

namespace velmora::sandbox {

/// The wire records, by kind ("gallery", "sneaker") and id, in the order in which they were first stored.
/// The server's address is stored as "{backend}", so that addresses inside records outlive a change of port.
class Records {
public:
    Records(Database& database, std::string url);

    /// Adds the record, or replaces the one with the same "id". `owner` is empty for what everyone shares.
    void Put(const std::string& kind, const std::string& owner, const Json& record);
    void Remove(const std::string& kind, const std::string& owner, const std::string& id);

    /// With `owner`, only that player's record is found.
    std::optional<Json> Find(const std::string& kind, const std::string& id,
                             const std::optional<std::string>& owner = {}) const;
    /// As `Find`, but refuses the request with 404 when there is none.
    Json Get(const std::string& kind, const std::string& id, const std::optional<std::string>& owner = {}) const;
    /// An array.
    Json All(const std::string& kind, const std::string& owner = {}) const;

private:
    Json Read(const std::string& stored) const;

    Database& _database;
    std::string _root;
};

} // namespace velmora::sandbox
