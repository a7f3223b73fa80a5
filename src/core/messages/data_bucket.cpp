/*
 * Stores the entries in a map behind one mutex, held for the length of each operation.
 */
#include "core/messages/data_bucket.h"

namespace velmora {

void DataBucket::Store(const std::string& key, Entry entry) {
    const std::scoped_lock lock(_syncObject);
    _storage[key] = std::move(entry);
}

std::any DataBucket::Take(const std::string& key) {
    const std::scoped_lock lock(_syncObject);
    // Finds and removes in one step under the lock, so two threads cannot take the same value. A
    // missing key gives an empty `any`.
    auto entry = _storage.extract(key);
    return entry ? std::move(entry.mapped().Value) : std::any();
}

std::vector<IDataBucket::Entry> DataBucket::Entries() const {
    const std::scoped_lock lock(_syncObject);
    std::vector<Entry> entries;
    entries.reserve(_storage.size());
    for (const auto& [key, entry] : _storage)
        entries.push_back(entry);
    return entries;
}

} // namespace velmora
