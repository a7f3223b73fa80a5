#include "records.h"

namespace velmora::sandbox {
namespace {

constexpr std::string_view StoredRoot = "{backend}/";

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

} // namespace

Records::Records(Database& database, std::string url) : _database(database), _root(std::move(url) + "/") {
    _database.Run("CREATE TABLE IF NOT EXISTS records (kind TEXT, id TEXT, owner TEXT, json TEXT, UNIQUE (kind, id))");
}

void Records::Put(const std::string& kind, const std::string& owner, const Json& record) {
    _database.Run("INSERT INTO records VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json",
                  {kind, Text(record, "id"), owner, Replaced(record.dump(), _root, StoredRoot)});
}

void Records::Remove(const std::string& kind, const std::string& owner, const std::string& id) {
    _database.Run("DELETE FROM records WHERE kind = ? AND owner = ? AND id = ?", {kind, owner, id});
}

std::optional<Json> Records::Find(const std::string& kind, const std::string& id,
                                  const std::optional<std::string>& owner) const {
    const auto rows = _database.Run("SELECT owner, json FROM records WHERE kind = ? AND id = ?", {kind, id});
    if (rows.empty() || (owner && rows[0][0] != *owner))
        return std::nullopt;
    return Read(rows[0][1]);
}

Json Records::Get(const std::string& kind, const std::string& id, const std::optional<std::string>& owner) const {
    auto record = Find(kind, id, owner);
    if (!record)
        throw Refusal(404, "There is no " + kind + " \"" + id + "\"");
    return std::move(*record);
}

Json Records::All(const std::string& kind, const std::string& owner) const {
    Json all = Json::array();
    for (const auto& row :
         _database.Run("SELECT json FROM records WHERE kind = ? AND owner = ? ORDER BY rowid", {kind, owner}))
        all.push_back(Read(row[0]));
    return all;
}

Json Records::Read(const std::string& stored) const {
    return Json::parse(Replaced(stored, StoredRoot, _root));
}

} // namespace velmora::sandbox
