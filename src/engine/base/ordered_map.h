#pragma once

#include <map>
#include <utility>
#include <vector>

namespace velmora::engine {

/// A map that iterates in the order in which its keys were first added. Adding or erasing moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// The value of `key`, added at the end if it is new.
    Value& operator[](const Key& key) {
        const auto [place, added] = _places.try_emplace(key, _entries.size());
        if (added)
            _entries.emplace_back(key, Value());
        return _entries[place->second].second;
    }

    const Value* Find(const Key& key) const {
        const auto place = _places.find(key);
        return place == _places.end() ? nullptr : &_entries[place->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const Key& key) const { return _places.contains(key); }

    bool erase(const Key& key) {
        const auto place = _places.find(key);
        if (place == _places.end())
            return false;
        const size_t index = place->second;
        _places.erase(place);
        _entries.erase(_entries.begin() + index);
        for (auto& [other, position] : _places)
            position -= position > index;
        return true;
    }

    void clear() {
        _places.clear();
        _entries.clear();
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::map<Key, size_t> _places;
};

} // namespace velmora::engine
